/*
 * Wraps a list page's body, its columns and its entries as string lists, as a Qt table model, with
 * a parallel list of ids so that an entry can be found again after it moves. Changes go through
 * setBody, removeEntries, placeEntry or reorder, and each keeps m_ids in step with the entries and
 * ends in markEdited. A column width change only sets the edited flag. Header clicks cycle a
 * column's sort mark. Text columns are sorted by locale collation and stay remembered, so
 * placeEntry keeps later entries in order. Number and date columns are sorted once by value.
 */
#include "list/ListPageModel.h"

#include "list/FieldDefinition.h"
#include "list/ListValues.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <optional>

namespace cairn {

ListPageModel::ListPageModel(ListBody body, QObject *parent)
    : QAbstractTableModel(parent), m_body(std::move(body))
{
    addIds(m_body.entries.size());
}

// Hands out ids from m_nextId upward, so ids given by one model never repeat.
void ListPageModel::addIds(qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        m_ids.append(m_nextId++);
}

// An out-of-range row gives 0, which rowOfEntry treats as no entry.
quint64 ListPageModel::entryId(qsizetype row) const { return row >= 0 && row < m_ids.size() ? m_ids.at(row) : 0; }

qsizetype ListPageModel::rowOfEntry(quint64 id, qsizetype hint) const
{
    if (id == 0)
        return -1;
    // The hint is checked first for the usual case of an entry that has not moved. Otherwise a
    // linear search runs, giving -1 once the entry is gone.
    if (hint >= 0 && hint < m_ids.size() && m_ids.at(hint) == id)
        return hint;
    return m_ids.indexOf(id);
}

void ListPageModel::setBody(ListBody body)
{
    beginResetModel();
    // The fields dialog rebuilds every entry in its place: with as many
    // entries as before, entry i is still entry i.
    if (body.entries.size() != m_body.entries.size()) {
        m_ids.clear();
        addIds(body.entries.size());
    }
    m_body = std::move(body);
    // Sort marks and the remembered text sort are dropped, because the columns may have changed.
    m_marks.clear();
    m_sorted = false;
    endResetModel();
    markEdited();
}

QString ListPageModel::cell(qsizetype row, int column) const
{
    if (row < 0 || row >= m_body.entries.size())
        return {};
    const QStringList &entry = m_body.entries.at(row);
    // An entry shorter than the field count gives empty cells for its missing columns.
    return column >= 0 && column < entry.size() ? entry.at(column) : QString();
}

int ListPageModel::columnTwips(int column) const
{
    return column >= 0 && column < fieldCount() ? m_body.columns.at(column).width : 0;
}

void ListPageModel::setColumnTwips(int column, int twips)
{
    // The width is clamped before the comparison, so an out-of-range width is stored clamped, and
    // an unchanged one does nothing.
    twips = std::clamp(twips, 0, MaxColumnWidth);
    if (column < 0 || column >= fieldCount() || m_body.columns.at(column).width == twips)
        return;
    m_body.columns[column].width = twips;
    m_edited = true; // saved with the page, without asking to save for it
}

// The rows are normalized first. With 5 entries, {4, 1, 1, 9} becomes {1, 4}, both are removed and
// 2 is returned. When no valid row is left, the call returns 0 without a reset or an edit.
qsizetype ListPageModel::removeEntries(QList<qsizetype> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const qsizetype n = m_body.entries.size();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [n](qsizetype r) { return r < 0 || r >= n; }),
               rows.end());
    if (rows.isEmpty())
        return 0;
    beginResetModel();
    QList<QStringList> kept;
    QList<quint64> keptIds;
    kept.reserve(n - rows.size());
    keptIds.reserve(n - rows.size());
    qsizetype next = 0;
    // next walks the sorted removal list alongside r, so each row is checked in constant time.
    for (qsizetype r = 0; r < n; ++r) {
        if (next < rows.size() && rows.at(next) == r) {
            ++next;
        } else {
            kept.append(std::move(m_body.entries[r]));
            keptIds.append(m_ids.at(r));
        }
    }
    m_body.entries = std::move(kept);
    m_ids = std::move(keptIds);
    endResetModel();
    markEdited();
    return rows.size();
}

qsizetype ListPageModel::placeEntry(qsizetype row, QStringList cells)
{
    // A row outside the entries appends a new entry. Otherwise the entry is replaced in place.
    if (row < 0 || row >= entryCount()) {
        row = entryCount();
        beginInsertRows({}, int(row), int(row));
        m_body.entries.append(std::move(cells));
        addIds(1);
        endInsertRows();
    } else {
        m_body.entries[row] = std::move(cells);
        Q_EMIT dataChanged(index(int(row), 0), index(int(row), columnCount() - 1), {Qt::DisplayRole});
    }
    // The entry is moved into place only while a text sort is remembered and its column still
    // exists.
    if (m_sorted && m_sortKey < fieldCount()) {
        const qsizetype to = sortedPlace(row);
        if (to != row) {
            // moveRows counts the destination before the move
            beginMoveRows({}, int(row), int(row), {}, int(to > row ? to + 1 : to));
            m_body.entries.move(row, to);
            m_ids.move(row, to);
            endMoveRows();
            row = to;
        }
    }
    markEdited();
    return row;
}

// Two binary searches over the other entries find the run of entries equal to the key. lower is
// the first one not before the key, and lo the first one after it. Clamping keeps an entry inside
// that run where it is. With entries A, B, B, C, editing row 1 to "B" gives lower 1 and lo 2, so
// the row stays at 1. Editing it to "D" gives 3 and 3, so it moves to 3.
qsizetype ListPageModel::sortedPlace(qsizetype row) const
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const bool descending = m_sortOrder == Qt::DescendingOrder;
    const QString key = cell(row, m_sortKey);
    // order < 0: `key` goes before that cell in the sort order
    auto order = [&](qsizetype other) {
        const int c = collator.compare(key, cell(other, m_sortKey));
        return descending ? -c : c;
    };
    // The others, by position without `row`, assumed in order: the entry
    // goes after its equals that stood before it and before those after it.
    const qsizetype n = entryCount() - 1;
    // Maps a position among the other entries to its row in the full list, skipping row.
    auto at = [&](qsizetype i) { return i < row ? i : i + 1; };
    qsizetype lo = 0, hi = n;
    while (lo < hi) { // first other not before key
        const qsizetype mid = (lo + hi) / 2;
        if (order(at(mid)) > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const qsizetype lower = lo;
    hi = n;
    while (lo < hi) { // first other after key
        const qsizetype mid = (lo + hi) / 2;
        if (order(at(mid)) >= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return std::clamp(row, lower, lo);
}

int ListPageModel::sortMark(int column) const
{
    // 0 when no header has been clicked yet, or after setBody cleared the marks.
    return column >= 0 && column < m_marks.size() ? m_marks.at(column) : 0;
}

// A column's mark cycles: a new column becomes 1 (ascending) and the others become 0, 1 becomes 2
// (descending), and 2 becomes 1. The marks list is rebuilt when the field count has changed. The
// header is repainted even with no entries, though then nothing is sorted.
void ListPageModel::ColumnClick(int column)
{
    if (column < 0 || column >= fieldCount())
        return;
    if (m_marks.size() != fieldCount())
        m_marks = QList<int>(fieldCount(), 0);
    bool descending = false;
    if (m_marks.at(column) == 1) {
        m_marks[column] = 2;
        descending = true;
    } else if (m_marks.at(column) == 2) {
        m_marks[column] = 1;
    } else {
        m_marks.fill(0);
        m_marks[column] = 1;
    }
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, fieldCount() - 1);
    if (m_body.entries.isEmpty())
        return;

    // Only text columns are remembered, because placeEntry can keep those in order with collation
    // alone.
    const SortKind kind = SortKindOf(m_body.columns.at(column).definition);
    if (kind == SortKind::Text) {
        m_sorted = true;
        m_sortKey = column;
        m_sortOrder = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        reorder(textOrder(column, descending), true);
    } else {
        // Off, so that a new entry is not put in order by another column.
        m_sorted = false;
        reorder(valueOrder(column, descending, kind == SortKind::Date), false);
    }
}

// Returns the old rows in their new order. Empty or unconvertible cells come first when ascending
// and last when descending, in their current order. Ascending cells "3", "", "1" give {1, 2, 0}.
std::vector<qsizetype> ListPageModel::valueOrder(int column, bool descending, bool byDate) const
{
    const qsizetype n = m_body.entries.size();
    std::vector<qsizetype> empty;
    std::vector<std::pair<double, qsizetype>> values;
    values.reserve(size_t(n));
    const DateReader dates;
    for (qsizetype r = 0; r < n; ++r) {
        const QString text = cell(r, column);
        std::optional<double> value;
        if (!text.isEmpty()) {
            if (byDate) {
                // A date compares by its Julian day number.
                if (const auto date = dates.read(text))
                    value = double(date->toJulianDay());
            } else {
                value = ReadNumber(text);
            }
        }
        // A cell that does not convert sorts with the empty ones.
        if (value)
            values.emplace_back(*value, r);
        else
            empty.push_back(r);
    }
    // A stable sort keeps equal values in their current relative order.
    if (descending)
        std::stable_sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    else
        std::stable_sort(values.begin(), values.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<qsizetype> order;
    order.reserve(size_t(n));
    if (!descending)
        order = empty;
    for (const auto &v : values)
        order.push_back(v.second);
    if (descending)
        order.insert(order.end(), empty.begin(), empty.end());
    return order;
}

// Each cell's collation key is computed once. Descending swaps the comparison's arguments, so
// equal keys still keep their current order.
std::vector<qsizetype> ListPageModel::textOrder(int column, bool descending) const
{
    const qsizetype n = m_body.entries.size();
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(n));
    for (qsizetype r = 0; r < n; ++r)
        keys.push_back(collator.sortKey(cell(r, column)));
    std::vector<qsizetype> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    if (descending)
        std::stable_sort(order.begin(), order.end(),
                         [&keys](qsizetype a, qsizetype b) { return keys[size_t(b)].compare(keys[size_t(a)]) < 0; });
    else
        std::stable_sort(order.begin(), order.end(),
                         [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

// order[i] is the old row that becomes row i. The identity order returns without flagging an edit.
// Rows moved through a layout change remap persistent indexes, so the selection follows its
// entries. Otherwise every cell is reported changed, and the selection stays on the same row
// positions.
void ListPageModel::reorder(const std::vector<qsizetype> &order, bool moveRows)
{
    const qsizetype n = m_body.entries.size();
    bool same = true;
    for (qsizetype i = 0; i < n && same; ++i)
        same = order[size_t(i)] == i;
    if (same)
        return;
    if (moveRows)
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<QStringList> sorted;
    QList<quint64> sortedIds;
    sorted.reserve(n);
    sortedIds.reserve(n);
    for (qsizetype old : order) {
        sorted.append(std::move(m_body.entries[old]));
        sortedIds.append(m_ids.at(old));
    }
    m_body.entries = std::move(sorted);
    m_ids = std::move(sortedIds);
    if (moveRows) {
        std::vector<qsizetype> newRow(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i)
            newRow[size_t(order[size_t(i)])] = i;
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex &index : from)
            to.append(index.isValid() && index.row() < n ? this->index(int(newRow[size_t(index.row())]), index.column())
                                                         : QModelIndex());
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else {
        Q_EMIT dataChanged(index(0, 0), index(int(n) - 1, columnCount() - 1), {Qt::DisplayRole});
    }
    markEdited();
}

void ListPageModel::markEdited()
{
    m_edited = true;
    // Every structural change ends here, and the page connects edited to the host's change mark.
    Q_EMIT edited();
}

int ListPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_body.entries.size());
}

int ListPageModel::columnCount(const QModelIndex &parent) const
{
    // A list without fields still shows its entries' first cells.
    return parent.isValid() ? 0 : std::max(1, fieldCount());
}

QVariant ListPageModel::data(const QModelIndex &index, int role) const
{
    // Only display and edit roles carry the cell text.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.row(), index.column());
}

QVariant ListPageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal sections within the fields have headers, so a field-less list shows none.
    if (orientation != Qt::Horizontal || section < 0 || section >= fieldCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_body.columns.at(section).text;
    if (role == DefinitionRole)
        return m_body.columns.at(section).definition;
    // SortMarkHeader reads this role to draw its arrows.
    if (role == SortMarkRole)
        return sortMark(section);
    return {};
}

} // namespace cairn
