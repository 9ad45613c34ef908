#pragma once
// A list field's definition, the tag of its column: a header of five parts
// joined by commas (type name, alignment, increase, check and date flags as
// "0" or "1"), then each allowed string after a pilcrow (U+00B6); a field
// without allowed strings ends in a single pilcrow. Definitions are kept
// character for character; these functions only read and compose them.

#include <QString>
#include <QStringList>

namespace cairn {

inline constexpr QChar FieldSeparator = QChar(0x00B6);

// The nine field types by code (1 to 9); 0 is no type of these.
enum FieldType : int {
    FieldUnknown = 0,
    FieldText = 1,
    FieldNumber,
    FieldDate,
    FieldYesNo,
    FieldCurrency,
    FieldEmail,
    FieldWebPage,
    FieldFilePath,
    FieldFolderPath,
};

// "Text", "Number", "Date", "Yes / No", "Currency", "Email Address",
// "Web Page", "File Path", "Folder Path", in code order.
const QStringList &FieldTypeNames();
// The code of a type name (compared exactly), FieldUnknown for any other.
FieldType FieldTypeCode(const QString &typeName);

struct FieldDefinition {
    bool ok = false; // false: the tag is no definition, the other members are empty
    QString typeName;
    QString align;
    int increase = 0;
    int checkFlag = 0;
    int dateFlag = 0;
    // The tag split at every pilcrow: the header, then the allowed strings;
    // a field without allowed strings has one empty element after the header.
    QStringList strings;

    FieldType type() const { return ok ? FieldTypeCode(typeName) : FieldUnknown; }
    // The allowed strings alone (none when element 1 is empty).
    QStringList allowed() const;
};

// Reads a definition. A tag without a pilcrow, with fewer than five header
// parts or with a flag that is not an integer gives ok false.
FieldDefinition ParseFieldTag(const QString &tag);
// The definition of these parts, in the form ParseFieldTag reads.
QString ComposeFieldTag(const QString &typeName, const QString &align, int increase, int checkFlag,
                        int dateFlag, const QStringList &allowed = {});

// How a column sorts: by date, by number ("Number" and "Currency") or by
// text (every other type, and a damaged definition).
enum class SortKind { Date = 0, Number = 1, Text = 2 };
SortKind SortKindOf(const QString &tag);

// What the fields dialog appends after a comma to the tag of every field it
// loads from the page, to lock its type: two U+00FF, "cannot change", two U+00FF.
QString CannotChangeMarker();
// A flag as the field lists show it: "Yes" for 1, "No" otherwise.
QString FieldFlagText(int flag);

// 1 when the text, lower-cased, is "yes", else 0 (a check box state).
int IsYes(const QString &text);

} // namespace cairn
