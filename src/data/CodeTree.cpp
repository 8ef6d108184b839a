/*
 * Keeps coded nodes in one flat list with the root at index 0; add must receive rows in code order
 * and links each to its parent by index, and path climbs those parent links to join names into a
 * backslash path.
 */
#include "data/CodeTree.h"

#include <QStringList>

CodeTree::CodeTree(const QString& rootCaption)
{
    CodeTreeNode root;
    root.code = QStringLiteral("000");
    root.name = rootCaption;
    root.likeCode = QStringLiteral("\\\\");
    m_nodes << root;
}

int CodeTree::find(const QString& code) const
{
    // Starting at 1 keeps the root out of every search, so "000" never matches it.
    for (int i = 1; i < size(); ++i) {
        if (m_nodes.at(i).code == code)
            return i;
    }
    return -1;
}

int CodeTree::add(const QString& code, const QString& name, const QString& likeCode, qint64 id,
                  int version)
{
    // Rows come in code order, so the parent is the latest node whose code
    // is a proper prefix: walk up from the last node added.
    int parent = size() - 1;
    // Reaching index 0 means no earlier code is a prefix, so the node hangs under the root.
    while (parent > 0) {
        const QString& pc = m_nodes.at(parent).code;
        if (pc.size() < code.size() && code.startsWith(pc))
            break;
        parent = m_nodes.at(parent).parent;
    }
    CodeTreeNode n;
    n.level = int(code.size());
    n.code = code;
    n.name = name;
    n.likeCode = likeCode;
    n.parent = parent;
    n.id = id;
    n.version = version;
    m_nodes << n;
    const int index = size() - 1;
    m_nodes[parent].children << index;
    return index;
}

QString CodeTree::path(int index, int mode) const
{
    int current = index;
    // Mode 2 leaves the node's own name out, so the path ends at its parent.
    if (mode == 2 && current > 0)
        current = m_nodes.at(current).parent;
    QStringList names;
    while (current > 0) {
        names.prepend(m_nodes.at(current).name);
        current = m_nodes.at(current).parent;
    }
    return CodeTreePathFromNames(names);
}

QString CodeTreePathFromNames(const QStringList& namesFromTop)
{
    return QStringLiteral("\\\\") + namesFromTop.join(QLatin1Char('\\'));
}
