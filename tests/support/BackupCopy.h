#pragma once

#include "data/Database.h"
#include "data/ServerTools.h"
#include "support/TestSupport.h"

#include <QString>
#include <QtGlobal>

// What a backup holds, read on either engine: a file's backup is a database
// file and opens as it is; a server's is a dump archive, restored into a new
// database of the test server to be read.
inline bool openBackup(Database& db, const QString& file)
{
    if (!testOnServer())
        return db.open(file);
    QString error;
    if (!db.create(makeEmptyServerDatabase(), &error) ||
        !ServerTools::restore(db, file, ServerTools::Into::EmptyDatabase, &error)) {
        qWarning("cannot read the backup %s: %s", qPrintable(file), qPrintable(error));
        return false;
    }
    return true;
}

// Changes what a backup holds, as another program would have written it
// (an older or a newer one): a file in place; a server's archive restored,
// changed and dumped anew over the file.
template <typename Change> bool changeBackup(const QString& file, Change change)
{
    Database db(QStringLiteral("changed-backup"));
    if (!openBackup(db, file) || !change(db))
        return false;
    if (!testOnServer())
        return db.makeSelfContained();
    QString error;
    if (!ServerTools::dump(db, file, &error)) {
        qWarning("cannot write the backup %s: %s", qPrintable(file), qPrintable(error));
        return false;
    }
    return true;
}
