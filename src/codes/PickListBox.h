#pragma once

#include <QComboBox>
#include <QString>

// An editable box whose drop-down list is a code list's pick list, read
// again each time the box gets the focus (another workstation may have added
// names meanwhile). The operator may type any text; what was typed stays
// when the list is read again.
class PickListBox : public QComboBox
{
    Q_OBJECT
public:
    // `key`: the code list (CodeStore::kEmployees ...).
    explicit PickListBox(const QString& key, QWidget* parent = nullptr);

    QString key() const { return m_key; }
    // Another code list for the box, read at the next focus; the list of
    // the former one goes, the text stays.
    void setKey(const QString& key);
    // Reads the pick list now, keeping the text.
    void refill();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_key;
};
