#pragma once

#include "data/Database.h"
#include "data/RowVersion.h"

#include <QString>

// One t_GDrec row: goods covered by a contract. Code, name, type,
// specification and unit are copies taken from the goods catalogue when the
// goods were picked; later changes of the catalogue do not reach them.
struct GoodsLine
{
    qint64 id = 0;
    int cltID = -1;
    QString code;
    QString name;
    QString type;
    QString spec;
    QString unit;
    double amount = 0; // quantity
    double price = 0;
    double totalPrice = 0;
    QString memo1;
};

// The statements of the goods-line windows. They run inside the caller's
// transaction; every value is bound.
namespace GoodsLineStore {

bool insert(Database& db, GoodsLine* line, QString* error = nullptr);
// `moveContract` also writes F_cltID (the list variant).
RowVersion::Result update(Database& db, const GoodsLine& line, int version, bool moveContract);

// The catalogue's goods of that code: code, name, type, specification, unit
// and price into `line` (quantity and the rest stay). False with an empty
// error when the catalogue has no such goods.
bool takeFromCatalogue(Database& db, const QString& code, GoodsLine* line,
                       QString* error = nullptr);

} // namespace GoodsLineStore
