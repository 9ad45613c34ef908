/*
 * Reads and writes field tags: ParseFieldTag splits a tag into a FieldDefinition, ComposeFieldTag
 * builds one back in the same form, and the type, sort and flag helpers map names to codes through
 * the one FieldTypeNames list, whose order sets each code.
 */
#include "list/FieldDefinition.h"

namespace cairn {

const QStringList &FieldTypeNames()
{
    static const QStringList names = {
        QStringLiteral("Text"),          QStringLiteral("Number"),   QStringLiteral("Date"),
        QStringLiteral("Yes / No"),      QStringLiteral("Currency"), QStringLiteral("Email Address"),
        QStringLiteral("Web Page"),      QStringLiteral("File Path"), QStringLiteral("Folder Path"),
    };
    return names;
}

FieldType FieldTypeCode(const QString &typeName)
{
    const qsizetype i = FieldTypeNames().indexOf(typeName);
    // Codes are list positions plus one, so "Text" is 1 and "Folder Path" is 9.
    return i < 0 ? FieldUnknown : FieldType(i + 1);
}

QStringList FieldDefinition::allowed() const
{
    // A tag composed without allowed strings splits into the header and one empty element, which
    // counts as none.
    if (strings.size() < 2 || (strings.size() == 2 && strings.at(1).isEmpty()))
        return {};
    return strings.mid(1);
}

FieldDefinition ParseFieldTag(const QString &tag)
{
    FieldDefinition d;
    const QStringList parts = tag.split(FieldSeparator);
    if (parts.size() < 2)
        return d;
    const QStringList header = parts.at(0).split(u',');
    if (header.size() < 5)
        return d;
    bool increaseOk = false, checkOk = false, dateOk = false;
    const int increase = header.at(2).toInt(&increaseOk);
    const int check = header.at(3).toInt(&checkOk);
    const int date = header.at(4).toInt(&dateOk);
    // All three flags must read as integers before anything is filled in, so a bad tag leaves
    // every member empty.
    if (!increaseOk || !checkOk || !dateOk)
        return d;
    d.ok = true;
    d.typeName = header.at(0);
    d.align = header.at(1);
    d.increase = increase;
    d.checkFlag = check;
    d.dateFlag = date;
    // The header stays as element 0, so the allowed strings start at element 1.
    d.strings = parts;
    return d;
}

QString ComposeFieldTag(const QString &typeName, const QString &align, int increase, int checkFlag,
                        int dateFlag, const QStringList &allowed)
{
    QString tag = typeName + u',' + align + u',' + QString::number(increase) + u',' +
                  QString::number(checkFlag) + u',' + QString::number(dateFlag);
    // The lone trailing pilcrow keeps ParseFieldTag from rejecting a tag that has no allowed
    // strings.
    if (allowed.isEmpty())
        return tag + FieldSeparator;
    for (const QString &s : allowed)
        tag += FieldSeparator + s;
    return tag;
}

SortKind SortKindOf(const QString &tag)
{
    switch (ParseFieldTag(tag).type()) {
    case FieldDate: return SortKind::Date;
    case FieldNumber:
    case FieldCurrency: return SortKind::Number;
    default: return SortKind::Text;
    }
}

QString CannotChangeMarker()
{
    return QString(2, QChar(0x00FF)) + QStringLiteral("cannot change") + QString(2, QChar(0x00FF));
}

QString FieldFlagText(int flag) { return flag == 1 ? QStringLiteral("Yes") : QStringLiteral("No"); }

int IsYes(const QString &text) { return text.toLower() == u"yes" ? 1 : 0; }

} // namespace cairn
