#pragma once

#include <QString>

struct ReportCatalogueEntry;

// Where a report's template comes from. The operator's copy,
// Qr/<name>.html beside the program, wins; otherwise the default built into
// the program is used: a hand-made layout where there is one, else a list
// made from the report's catalogue entry. Installing never writes Qr/<name>.html.
namespace ReportTemplates {

// Template names are letters, digits and "_" (they become file names).
bool isValidName(const QString& name);

QString folder();                          // AppPaths::templateDir(): <exe>/Qr
QString operatorPath(const QString& name); // <folder>/<name>.html

// The built-in template; empty when the program has no report of that name.
QString defaultText(const QString& name);
bool hasDefault(const QString& name);
// A plain list of every dataset of the entry with its sums (the default of
// reports without a layout of their own).
QString generatedDefault(const ReportCatalogueEntry& entry);

struct Loaded
{
    QString text;
    bool operatorCopy = false;
    QString path; // the operator's file, or ":/reports/<name>.html"
};

// The template a report uses. Fails (with the reason) for a name that is not
// a template name, an operator's copy that cannot be read, and a name with
// neither a copy nor a default.
bool load(const QString& name, Loaded* out, QString* error);

// Writes the operator's copy (Qr/ made when missing) under a temporary name
// and renames it into place. A template that does not parse is refused with
// its line, and the file on disk stays as it was.
bool saveOperatorCopy(const QString& name, const QString& text, QString* error);
// Removes the operator's copy: the default applies again. No copy is no
// fault.
bool removeOperatorCopy(const QString& name, QString* error);

} // namespace ReportTemplates
