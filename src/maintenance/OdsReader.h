#pragma once

#include "maintenance/Spreadsheet.h"

#include <QString>
#include <QStringList>

#include <vector>

// Reads OpenDocument spreadsheets (.ods, and the flat .fods) one sheet at a
// time: the zip container and the XML by orcus, the table content by us.
// Repeated rows and cells are handed over as often as they repeat, but the
// empty ones that fill a sheet to its end are not.
class OdsReader
{
public:
    // Finds the sheets. False with orcus's or our own reason.
    bool open(const QString& path, QString* error);
    QStringList sheetNames() const { return m_names; }
    // Rows of a sheet that hold a cell, in order, counted from 0.
    bool readSheet(int sheet, const SpreadsheetSource::RowHandler& row, QString* error);

private:
    // The document content; read again for every sheet, so that nothing of
    // a large file is held between calls.
    bool content(std::vector<unsigned char>* xml, QString* error) const;

    QString m_path;
    bool m_flat = false;
    QStringList m_names;
};
