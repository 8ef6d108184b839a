#pragma once

#include "data/RowVersion.h"

#include <QDialog>
#include <QStringList>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

// "自定义设置": the captions of the eleven custom contract fields, the
// decimals of amounts, and the workstation's switches (input method,
// automatic contract and counterpart numbers, rows per printed page).
// "确定" stores the captions and decimals in KeyValue, then the switches in
// the settings file, and only then gives the session the new values: a
// failure leaves the session as it was and the window open.
class TfrmZDYset : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmZDYset(QWidget* parent = nullptr);

    // "确定": true when everything was stored (the window then closes).
    bool save();

    // The input methods the desktop offers (ibus or fcitx engines); empty
    // when neither is installed.
    static QStringList installedInputMethods();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Another workstation changed the settings since they were read: the
    // operator chooses. True when then saved.
    bool resolveConflict(const RowVersion::Result& conflict);
    // The stored slots into the fields of the shared settings.
    void showSlots(const QStringList& values);

    QStackedWidget* m_pages = nullptr;
    QList<RowVersion::VersionedId> m_rows; // the settings rows as read
    QVariantList m_shown;                  // the fields as shown at the start
    QStringList m_slotCaptions;            // the label of each slot
    QLineEdit* m_captions[11] = {};
    QSpinBox* m_quantityDecimals = nullptr;
    QSpinBox* m_priceDecimals = nullptr;
    QSpinBox* m_moneyDecimals = nullptr;
    QComboBox* m_ime = nullptr;
    QCheckBox* m_autoContractCode = nullptr;
    QCheckBox* m_autoCode = nullptr;
    QSpinBox* m_printRows = nullptr;
    bool m_imeListed = false;
};
