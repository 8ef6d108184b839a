/*
 * Shows one code tree, whose kind and caption CodeStore::treeKind picks from the mode, and lets
 * the operator add, rename and delete nodes under a caption root. Items carry their code, name and
 * path in item data roles. LoadCodeTree fills these for a whole load, and makeItem fills them for
 * a newly added node. An addition is written through CodeStore::addTreeNode and then inserted into
 * the tree in place. A rename reloads the tree, because descendant paths change too, and a
 * conflict also reloads. A delete removes the item only after the store succeeds. For picker kinds
 * the window also confirms a choice with OK, Enter or a double-click, and the root is never
 * accepted.
 */
#include "codes/TFrmTreeCodeMan.h"

#include "codes/TDLGenterCaption.h"
#include "common/EditConflict.h"
#include "data/DataServicesUi.h"
#include "data/Schema.h"
#include "data/TdmData.h"
#include "platform/DispFormPos.h"
#include "platform/Messages.h"
#include "platform/UserDialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Shown when adding, renaming or deleting fails; the detailed error goes to the log instead.
QString connectionFailed()
{
    return QCoreApplication::translate("TFrmTreeCodeMan", "数据连接失败，请与作者联系... ");
}

QString nodeCode(const QTreeWidgetItem* node)
{
    return node->data(0, TreeCodeRole).toString();
}

QString nodeName(const QTreeWidgetItem* node)
{
    return node->data(0, TreeNameRole).toString();
}

// Only the top-level item counts as the root. A null item is not the root, so a top-level node's
// missing parent tests false.
bool isRoot(const QTreeWidgetItem* node)
{
    return node && !node->parent();
}

} // namespace

TFrmTreeCodeMan::TFrmTreeCodeMan(int mode, QWidget* parent)
    : QDialog(parent), m_kind(CodeStore::treeKind(mode)), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("TFrmTreeCodeMan"));
    setWindowTitle(m_kind.caption);

    auto* hint = new QLabel(
        tr("    增加节点，需先选中左边框里的节点成灰色，然后才能选择增加同级节点或子节点"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    hint->setWordWrap(true);

    m_tree->setObjectName(QStringLiteral("tvTree"));
    m_tree->setHeaderHidden(true);
    // No in-place editing: names change only through renameNode, which also rewrites paths.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    // The same four commands appear in the tree's context menu as well as on the side buttons.
    m_tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_tree->installEventFilter(this);

    struct Command
    {
        const char* name;
        const char* text;
        QKeySequence key;
        void (TFrmTreeCodeMan::*run)();
    };
    const Command commands[] = {
        {"AddSibling", QT_TRANSLATE_NOOP("TFrmTreeCodeMan", "添加同类(&A)"), QKeySequence(),
         &TFrmTreeCodeMan::addSibling},
        {"AddChild", QT_TRANSLATE_NOOP("TFrmTreeCodeMan", "添加子类(&C)"), QKeySequence(),
         &TFrmTreeCodeMan::addChild},
        {"Modify", QT_TRANSLATE_NOOP("TFrmTreeCodeMan", "修    改(&E)"),
         QKeySequence(Qt::CTRL | Qt::Key_S), &TFrmTreeCodeMan::renameNode},
        {"Delete", QT_TRANSLATE_NOOP("TFrmTreeCodeMan", "删除(包含子类)"),
         QKeySequence(Qt::Key_Delete), &TFrmTreeCodeMan::deleteNode},
    };
    auto* side = new QVBoxLayout;
    for (const Command& c : commands) {
        // The texts were only marked for translation above, so they are translated here, at run
        // time.
        auto* action = new QAction(tr(c.text), m_tree);
        action->setObjectName(QStringLiteral("act") + QLatin1String(c.name));
        if (!c.key.isEmpty()) {
            action->setShortcut(c.key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, c.run);
        m_tree->addAction(action);
        auto* button = new QPushButton(tr(c.text), this);
        button->setObjectName(QStringLiteral("btn") + QLatin1String(c.name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, c.run);
        side->addWidget(button);
    }
    side->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_tree, 1);
    middle->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(middle, 1);
    // Only picker kinds get OK and cancel, and only they confirm on a double-click or Enter.
    if (m_kind.picker) {
        auto* buttons = new QHBoxLayout;
        auto* ok = new QPushButton(tr("确定"), this);
        ok->setObjectName(QStringLiteral("btnOK"));
        ok->setAutoDefault(false);
        auto* cancel = new QPushButton(tr("取消"), this);
        cancel->setObjectName(QStringLiteral("btnCancel"));
        cancel->setAutoDefault(false);
        connect(ok, &QPushButton::clicked, this, &TFrmTreeCodeMan::confirm);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { confirm(); });
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
    }
    resize(460, 480);
    reload();
}

void TFrmTreeCodeMan::reload(const QString& code)
{
    // The whole tree is rebuilt, so the earlier selection and expansion are lost. The root is
    // expanded again, and the node with the given code is made current when it exists.
    LoadCodeTree(m_tree, m_kind.caption, m_kind.flag);
    if (QTreeWidgetItem* root = m_tree->topLevelItem(0))
        root->setExpanded(true);
    if (code.isEmpty())
        return;
    if (QTreeWidgetItem* node = findCode(code)) {
        m_tree->setCurrentItem(node);
        m_tree->scrollToItem(node);
    }
}

QTreeWidgetItem* TFrmTreeCodeMan::findCode(const QString& code) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        // The root is skipped since it stands for the caption, not a stored code. The first match
        // in depth-first order is returned.
        if ((*it)->parent() && nodeCode(*it) == code)
            return *it;
    }
    return nullptr;
}

void TFrmTreeCodeMan::selectPath(const QString& path)
{
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        // Unlike findCode, the last match wins. When no node has the path, the selection is
        // cleared.
        if ((*it)->parent() && (*it)->data(0, TreeLikeCodeRole).toString() == path)
            found = *it;
    }
    m_tree->setCurrentItem(found);
    if (found) {
        found->setExpanded(true);
        m_tree->scrollToItem(found);
    }
}

QString TFrmTreeCodeMan::chosenPath() const
{
    const QTreeWidgetItem* node = m_tree->currentItem();
    // An empty string when nothing is current.
    return node ? CodeTreePath(node, 1) : QString();
}

void TFrmTreeCodeMan::confirm()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node)
        return;
    // The root may be current but cannot be accepted, so a message is shown and the dialog stays
    // open.
    if (isRoot(node)) {
        ShowMess(tr("不能选择根节点！"), mkInfo);
        return;
    }
    accept();
}

bool TFrmTreeCodeMan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && m_kind.picker && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // In picker mode Enter confirms the current node instead of reaching the dialog's default
        // button handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QTreeWidgetItem* TFrmTreeCodeMan::makeItem(const QString& code, const QString& name,
                                           const QString& path) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, name);
    // The level is the code's length in characters.
    item->setData(0, TreeLevelRole, int(code.size()));
    item->setData(0, TreeCodeRole, code);
    item->setData(0, TreeNameRole, name);
    item->setData(0, TreeLikeCodeRole, path);
    return item;
}

void TFrmTreeCodeMan::addSibling()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node)
        return;
    if (isRoot(node)) {
        ShowMess(tr("不能增加根节点的同类节点，该节点只能增加子节点！"), mkInfo);
        return;
    }
    // Mode 1 adds a sibling and mode 2 a child, as addNode reads it.
    addNode(1);
}

void TFrmTreeCodeMan::addChild()
{
    // Unlike a sibling, a child may be added under the root.
    if (m_tree->currentItem())
        addNode(2);
}

void TFrmTreeCodeMan::addNode(int mode)
{
    QTreeWidgetItem* node = m_tree->currentItem();
    const QString title = (mode == 1 ? tr("添加 %1 %2 同类") : tr("添加 %1 %2 子类"))
                              .arg(nodeCode(node), nodeName(node));
    const QString name = EnterValue(title, QString(), this).trimmed();
    if (name.isEmpty())
        return;
    QString path;
    if (mode == 2)
        path = node->data(0, TreeLikeCodeRole).toString() + QLatin1Char('\\') + name;
    else if (isRoot(node->parent()))
        path = QStringLiteral("\\\\") + name;
    else
        path = CodeTreePath(node, 2) + QLatin1Char('\\') + name;
    path = CodeStore::normalizePath(path);
    // A limit of 0 or less skips the check.
    const int longest =
        Schema::maxLength(QStringLiteral("t_treecode"), QStringLiteral("F_likecode"));
    if (longest > 0 && path.size() > longest) {
        ShowMess(tr("类别路径超过 %1 个字符，请使用较短的名称！").arg(longest), mkWarning);
        return;
    }
    // The root stands for "no parent" when allocating.
    const QString selected = isRoot(node) ? QString() : nodeCode(node);
    const AllocatedCode code =
        CodeStore::addTreeNode(*dmData(), m_kind.flag, selected, mode, name, path);
    // A failed allocation tests false and carries the error text, which is logged.
    if (!code) {
        qWarning().noquote() << code.error;
        ShowMess(connectionFailed(), mkError);
        return;
    }
    QTreeWidgetItem* item = makeItem(code.code, name, path);
    if (mode == 1) {
        QTreeWidgetItem* parent = node->parent();
        // The sibling goes right after the selected node under the same parent. addSibling refuses
        // the root, so the parent exists here.
        parent->insertChild(parent->indexOfChild(node) + 1, item);
    } else {
        node->addChild(item);
        node->setExpanded(true);
    }
    // The new node becomes current, so a sibling or child can be added to it next.
    m_tree->setCurrentItem(item);
}

void TFrmTreeCodeMan::renameNode()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || isRoot(node))
        return;
    const QString code = nodeCode(node);
    // The path is taken before the dialog, so it names the node as the tree showed it.
    const QString oldPath = CodeTreePath(node, 1);
    const QString name =
        EnterValue(tr("修改类别 %1 %2 子类").arg(code, nodeName(node)), nodeName(node), this)
            .trimmed();
    if (name.isEmpty())
        return;
    QTreeWidgetItem* parent = node->parent();
    // For example, renaming a top-level node to B gives \\B, and renaming a node under a parent
    // with path \\A gives \\A\B.
    const QString newPath = CodeStore::normalizePath(
        isRoot(parent) ? QStringLiteral("\\\\") + name
                       : parent->data(0, TreeLikeCodeRole).toString() + QLatin1Char('\\') + name);
    QString error;
    CodeStore::PathTooLong tooLong;
    RowVersion::Result written;
    RowVersion::VersionedId row{node->data(0, TreeIdRole).toLongLong(),
                                node->data(0, TreeVersionRole).toInt()};
    QString fromPath = oldPath;
    CodeStore::RenameResult result;
    // Renamed, moved or deleted by another workstation since the tree was
    // read: "overwrite" renames the node as stored now; any other choice
    // shows the tree as stored.
    while ((result = CodeStore::renameTreeNode(dmData()->db(), m_kind.flag, code, name, fromPath,
                                               newPath, row, &error, &tooLong, &written)) ==
           CodeStore::RenameResult::Conflict) {
        if (EditConflict::ask(written, {{QStringLiteral("f_name"), tr("类别名称")}}, false) !=
            ConflictChoice::Overwrite) {
            reload(code);
            return;
        }
        // For an overwrite, the next attempt uses the version and the path of the row as stored
        // now, so the stored descendants' paths are matched.
        row.version = written.version;
        for (auto it = written.current.constBegin(); it != written.current.constEnd(); ++it) {
            // The column names in the returned row are compared without case, as their casing may
            // differ from this spelling.
            if (it.key().compare(QLatin1String("F_likecode"), Qt::CaseInsensitive) == 0)
                fromPath = it.value().toString();
        }
    }
    switch (result) {
    case CodeStore::RenameResult::Unchanged:
    // The loop ends only on a result other than Conflict. Conflict is listed so that the switch
    // covers every result.
    case CodeStore::RenameResult::Conflict:
        return;
    case CodeStore::RenameResult::TooLong:
        ShowMess(tr("类别路径超过 %1 个字符，请使用较短的名称！\n%2")
                     .arg(tooLong.limit)
                     .arg(tooLong.path),
                 mkWarning);
        return;
    case CodeStore::RenameResult::PathsFailed:
        ShowFailure(Messages::operationFailed(), error);
        return;
    case CodeStore::RenameResult::NodeFailed:
        qWarning().noquote() << error;
        ShowMess(connectionFailed(), mkError);
        return;
    case CodeStore::RenameResult::Renamed:
        break;
    }
    // The descendants' paths changed too: show them as stored.
    reload(code);
}

void TFrmTreeCodeMan::deleteNode()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node || isRoot(node))
        return;
    const QString code = nodeCode(node);
    // The wording warns when the node has children; a leaf is asked about by code and name.
    const QString question = node->childCount() == 0
                                 ? tr("真的要删除当前节点 “%1%2” 吗？").arg(code, nodeName(node))
                                 : tr("此节点包含有子节点，真的要删除所有的子节点吗？");
    // Only an answer of 1 goes on to delete.
    if (ShowMess(question, mkQuestion) != 1)
        return;
    QString error;
    const RowVersion::VersionedId row{node->data(0, TreeIdRole).toLongLong(),
                                      node->data(0, TreeVersionRole).toInt()};
    RowVersion::Result written;
    // The delete is checked against the version the node was loaded with. A conflict reloads the
    // tree and selects the code if it still exists.
    if (!CodeStore::deleteTreeNode(dmData()->db(), m_kind.flag, code, &error, &row, &written)) {
        if (written.outcome == RowVersion::Outcome::Conflict) {
            ShowMess(Messages::changedNotDeleted(), mkWarning);
            reload(code);
            return;
        }
        qWarning().noquote() << error;
        ShowMess(connectionFailed(), mkError);
        return;
    }
    // Deleting the item also removes its child items from the tree widget.
    delete node;
}

void OpenTreeWindow(int mode, QWidget* parent)
{
    TFrmTreeCodeMan window(mode, parent);
    DispFormPos(&window, fpEdit);
    // Modal. The call returns when the window closes.
    window.exec();
}
