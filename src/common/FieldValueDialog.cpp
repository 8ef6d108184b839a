/*
 * A one-line input dialog whose "确定" goes through tryAccept instead of accept. A blank value, a
 * value that is too long or, for a picture, a name already used in the images folder keeps the
 * dialog open with a message. The static ask functions run the dialog modally and return the text
 * only when it is accepted. askPictureName takes its length limit from the width of F_FileName in
 * t_TPrec.
 */
#include "common/FieldValueDialog.h"

#include "common/DialogButtons.h"
#include "data/Schema.h"
#include "platform/AppPaths.h"
#include "platform/UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FieldValueDialog::FieldValueDialog(Mode mode, const QString& prompt, const QString& initialText,
                                   int maxLength, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_maxLength(maxLength),
      m_prompt(new QLabel(prompt.isEmpty() ? defaultPrompt() : prompt, this)),
      m_edit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FieldValueDialog"));
    setWindowTitle(mode == PictureNameMode ? tr("提示 ") : tr("批量修改当前列"));
    m_prompt->setObjectName(QStringLiteral("lblPrompt"));
    m_edit->setObjectName(QStringLiteral("edtValue"));
    // A longer initial text is shown whole (QLineEdit would cut it) and
    // refused on "确定" instead.
    if (maxLength > 0)
        m_edit->setMaxLength(qMax(maxLength, int(initialText.size())));
    m_edit->setText(initialText);
    m_edit->selectAll();

    auto* buttons = okCancelButtons(this, [this] { tryAccept(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

std::optional<QString> FieldValueDialog::askBatchValue(const QString& initialText,
                                                       const QString& prompt, int maxLength,
                                                       QWidget* parent)
{
    FieldValueDialog dlg(BatchMode, prompt, initialText, maxLength, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is returned as typed, untrimmed; only the blank check looks at the trimmed value.
    return dlg.value();
}

std::optional<QString> FieldValueDialog::askPictureName(const QString& prompt,
                                                        const QString& initialText, QWidget* parent)
{
    FieldValueDialog dlg(PictureNameMode, prompt, initialText,
                         Schema::maxLength(QStringLiteral("t_TPrec"), QStringLiteral("F_FileName")),
                         parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.value();
}

QString FieldValueDialog::imagesFolder()
{
    return AppPaths::userDir() + QStringLiteral("/images");
}

QString FieldValueDialog::value() const
{
    return m_edit->text();
}

bool FieldValueDialog::tryAccept()
{
    const QString v = value();
    if (v.trimmed().isEmpty()) {
        ShowMess(tr("当前输入不能为空！"), mkInfo);
        m_edit->setFocus();
        return false;
    }
    // The length counts QString units (UTF-16), as the limit passed in does.
    if (m_maxLength > 0 && v.size() > m_maxLength) {
        ShowMess(tr("当前输入不能超过%1个字符！").arg(m_maxLength), mkInfo);
        m_edit->setFocus();
        return false;
    }
    // The name is joined to the images folder with QDir::filePath, so an absolute name is checked
    // as it stands.
    if (m_mode == PictureNameMode && QFileInfo::exists(QDir(imagesFolder()).filePath(v))) {
        ShowMess(tr("当前文件名已经存在，请更换图片名！"), mkInfo);
        m_edit->setFocus();
        return false;
    }
    accept();
    return true;
}
