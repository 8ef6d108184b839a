#pragma once

#include <QTableView>

class QAbstractTableModel;

// The two-column category list of the contract lists: a running key and a
// name, the first row always "全部" (no filter). Filling it selects "全部";
// only the operator's clicks emit cellClicked.
//
// A view over one list of names: a hundred thousand contract or goods names
// fill it at once (no item object per cell).
class CategoryList : public QTableView
{
    Q_OBJECT
public:
    explicit CategoryList(QWidget* parent = nullptr);

    // "全部" keyed 0, then the names keyed 1, 2, ...; the name column titled
    // with the list kind's caption.
    void setNames(const QString& caption, const QStringList& names);
    // The chosen name; empty for "全部" or no choice.
    QString selectedName() const;

    int rowCount() const;
    // The row chosen; -1 when none.
    int currentRow() const;
    void setCurrentRow(int row);
    // The text of a cell (column 0 the key, 1 the name) and the name column's title.
    QString text(int row, int column) const;
    QString caption() const;

signals:
    void cellClicked(int row, int column);

private:
    class Model;
    Model* m_model;
};
