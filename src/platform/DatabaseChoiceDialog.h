#pragma once

#include "platform/DatabaseChoice.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The connection dialog: a database file (picked through the file dialog of
// the request) or a PostgreSQL server given by a connection string or a
// service name, with a password for this run and a connection test.
// Messages and the file dialog go through UserDialogs.
class DatabaseChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DatabaseChoiceDialog(const DatabaseChoiceRequest& request, QWidget* parent = nullptr);

    // What the fields say now; blanks around the texts removed.
    DatabaseChoice choice() const;

    QRadioButton* fileKind() const { return m_fileKind; }
    QRadioButton* serverKind() const { return m_serverKind; }
    QLineEdit* fileEdit() const { return m_file; }
    QLineEdit* serverEdit() const { return m_server; }
    QLineEdit* passwordEdit() const { return m_password; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* testButton() const { return m_test; }

private:
    void browse();
    void testConnection();
    void updateState();

    DatabaseChoiceRequest m_request;
    QRadioButton* m_fileKind;
    QRadioButton* m_serverKind;
    QLineEdit* m_file;
    QPushButton* m_browse;
    QLineEdit* m_server;
    QLineEdit* m_password;
    QPushButton* m_test;
    QList<QWidget*> m_fileWidgets;
    QList<QWidget*> m_serverWidgets;
    QPushButton* m_ok;
};
