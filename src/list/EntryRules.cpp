/*
 * Window-free rules behind the entry editor's rows: EntryRowFor plans one row from a column's tag,
 * the number helpers read text with ReadNumber and write results with NumberText, and the rest
 * place rows, labels, scroll bars and the calendar on the sheet. None of the functions keeps
 * state.
 */
#include "list/EntryRules.h"

#include "list/ListValues.h"

#include <algorithm>
#include <cmath>

namespace cairn {

EntryRowPlan EntryRowFor(const QString &caption, const QString &tag, int column, const QStringList *entry)
{
    EntryRowPlan row;
    row.caption = caption;
    const FieldDefinition definition = ParseFieldTag(tag);
    const FieldType type = definition.type();
    // An unknown type still gets a Text row, but the auto flags below test the parsed type, so
    // such a row never fills itself in.
    row.type = type == FieldUnknown ? FieldText : type;
    // A choice only when the first allowed string is not empty.
    if (type == FieldText && definition.strings.size() > 1 && !definition.strings.at(1).isEmpty())
        row.allowed = definition.strings.mid(1);
    // Modifying takes only the entry's cell; a short entry gives an empty value.
    if (entry) {
        row.value = column < entry->size() ? entry->at(column) : QString();
        return row;
    }
    row.autoIncrease = type == FieldNumber && definition.increase == 1;
    row.autoDate = type == FieldDate && definition.dateFlag == 1;
    row.autoCheck = type == FieldYesNo && definition.checkFlag == 1;
    return row;
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    return QString::number(value, 'g', 15);
}

bool NumberKeyAccepted(const QString &text, QChar typed)
{
    // Control characters (below 32) pass so editing keys still work; "." is taken only after some
    // text and only once, e.g. "3" takes it but "" and "3.5" do not.
    if (typed.isDigit() && typed.unicode() < 128)
        return true;
    if (typed.unicode() < 32)
        return true;
    return typed == u'.' && !text.isEmpty() && !text.contains(u'.');
}

QString SpinNumber(const QString &text, int step)
{
    return NumberText(ReadNumber(text).value_or(0) + step);
}

QString NumberFallback(const QString &text)
{
    return ReadNumber(text) ? text : QStringLiteral("0");
}

QString AutoIncreaseStart(const std::optional<QString> &lastFirstCell)
{
    if (lastFirstCell) {
        if (const auto value = ReadNumber(*lastFirstCell))
            return NumberText(*value + 1);
    }
    return QStringLiteral("1");
}

QString NormalizedDate(const QString &text, const QDate &today, const QLocale &locale)
{
    if (text.isEmpty())
        return text;
    const auto date = DateReader(locale).read(text);
    return EditorDateText(date ? *date : today, locale);
}

int FocusStepRow(int from, int rows, int steps)
{
    if (rows <= 0)
        return -1;
    // The 64-bit sum cannot overflow, and adding rows keeps the result non-negative; e.g. from 0
    // with steps -2 over 5 rows gives 3, and from -1 with steps 2 gives 1.
    return int(((qint64(from) + steps) % rows + rows) % rows);
}

QRect CheckBoxPlace(int top, const QSize &indicator)
{
    const QSize size = indicator.expandedTo(QSize(13, 13));
    const QPoint middle(EditorBoxLeft + EditorBoxWidth / 2, top + EditorBoxHeight / 2);
    return QRect(middle - QPoint((size.width() + 1) / 2, (size.height() + 1) / 2), size);
}

// Row 0 starts at 19 and row 1 at 38, each box overlapping the one above by one pixel.
int EditorRowTop(int row) { return EditorBoxHeight - 1 + row * (EditorBoxHeight - 1); }

FittedLabel FitLabel(const QString &caption, const std::function<int(const QString &)> &width, int limit)
{
    if (width(caption) <= limit)
        return {caption, {}};
    QString text;
    for (const QChar c : caption) {
        text += c;
        if (width(text) > limit)
            break;
    }
    return {text + QStringLiteral("..."), caption};
}

EditorScroll EditorScrollFor(int sheet, int viewport)
{
    EditorScroll scroll;
    if (sheet <= viewport)
        return scroll;
    scroll.shown = true;
    // E.g. a sheet 500 high in a viewport 200 high gives maximum 300, small step 3 and large step
    // 60.
    scroll.maximum = std::min(sheet - viewport, 32767);
    scroll.smallStep = std::max(1, scroll.maximum / 100);
    scroll.largeStep = std::max(1, scroll.maximum * 20 / 100);
    return scroll;
}

QPoint CalendarPlace(const QPoint &box, int scroll) { return {box.x(), box.y() + EditorBoxHeight - scroll}; }

} // namespace cairn
