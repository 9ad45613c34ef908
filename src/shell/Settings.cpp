/*
 * Reads and writes the program's settings through one QSettings INI file. kEntries gives each name
 * its kind, its default and, for numbers, its allowed range. A read takes the raw value, tries to
 * parse it and falls back to the table's default. Writes store booleans as True/False and whole
 * numbers as integer text. load fills ProgramState from the table, while saveOptions and
 * saveAtExit each write their own subset and then sync.
 */
#include "shell/Settings.h"

#include "pages/ProgramState.h"

#include <QCoreApplication>
#include <QSettings>

#include <cmath>

namespace cairn {

namespace {

using K = Settings::Kind;

// Every stored value, its default and, for numbers, the range it may take.
const Settings::Entry kEntries[] = {
    {"Tutorial", K::Boolean, "True"},
    {"PicPreview", K::Boolean, "True"},
    {"ShowTooltip", K::Boolean, "True"},
    {"OpenLastFile", K::Boolean, "False"},
    {"AutoSave", K::Boolean, "False"},
    {"AutoSaveInterval", K::Number, "15", 1, 999},
    {"ShowTime", K::Boolean, "True"},
    {"OpenPreview", K::Boolean, "False"},
    {"DefaultFontName", K::Text, "Arial"},
    {"DefaultFontSize", K::Number, "10", 1, 1638},
    {"DefaultFontBold", K::Boolean, "False"},
    {"DefaultFontItalic", K::Boolean, "False"},
    {"DefaultFontUnderline", K::Boolean, "False"},
    {"DefaultFontStrikethru", K::Boolean, "False"},
    {"DefaultFontColor", K::Number, "0", 0, 16777215},
    {"Left", K::Number, "", -100000, 100000},
    {"Top", K::Number, "", -100000, 100000},
    {"Width", K::Number, "800", 1, 100000},
    {"Height", K::Number, "600", 1, 100000},
    {"Splitter", K::Number, "220", 0, 100000},
    {"ViewMode", K::Number, "1", 1, 3},
    {"LastFilePath", K::Text, ""},
    {"LastFileName", K::Text, ""},
};

// The options dialog's yes/no settings: read at start, written on its OK.
struct OptionFlag {
    const char *name;
    // Points at the bool member of ProgramState that the setting is copied to and from, so load
    // and saveOptions share one loop.
    bool ProgramState::*field;
};
// Tutorial and PicPreview are not listed here because the Options dialog does not write them; load
// and saveAtExit handle them by name.
const OptionFlag kOptionFlags[] = {
    {"ShowTooltip", &ProgramState::ShowTooltip},
    {"OpenLastFile", &ProgramState::OpenLastFile},
    {"AutoSave", &ProgramState::AutoSave},
    {"ShowTime", &ProgramState::ShowTime},
    {"OpenPreview", &ProgramState::OpenPreview},
    {"DefaultFontBold", &ProgramState::DefaultFontBold},
    {"DefaultFontItalic", &ProgramState::DefaultFontItalic},
    {"DefaultFontUnderline", &ProgramState::DefaultFontUnderline},
    {"DefaultFontStrikethru", &ProgramState::DefaultFontStrikethru},
};

// Together these two values pick the user-scope INI path that QSettings builds, for the default
// constructor and for defaultFileName alike.
const QString kOrganisation = QStringLiteral("Tamrick");
const QString kApplication = QStringLiteral("Cairnholder 1.0");

// Trims the text and ignores case, so " true " reads as true. Any other text, such as "yes",
// returns false and leaves *value untouched.
bool parseBoolean(const QString &text, bool *value)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0) {
        *value = true;
        return true;
    }
    if (t.compare(u"False", Qt::CaseInsensitive) == 0) {
        *value = false;
        return true;
    }
    return false;
}

// Rejects text that is not a number, infinities, NaN and anything out of range. For example,
// AutoSaveInterval "0" is below its minimum of 1, so number() returns the default 15.
bool parseNumber(const QString &text, const Settings::Entry &e, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < e.minimum || v > e.maximum)
        return false;
    *value = v;
    return true;
}

} // namespace

Settings::Settings()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             kOrganisation, kApplication))
{
}

Settings::Settings(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QString Settings::fileName() const { return m_settings->fileName(); }

QString Settings::defaultFileName()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication).fileName();
}

// Linear, case-sensitive search of the table. An unknown name gives null, which every reader turns
// into an empty, false or zero value.
const Settings::Entry *Settings::entry(const QString &name)
{
    for (const Entry &e : kEntries) {
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

QString Settings::raw(const QString &name) const
{
    const QVariant v = m_settings->value(name);
    // A list (a value with commas the INI reader split) is not one of ours.
    if (!v.isValid() || v.typeId() == QMetaType::QStringList)
        return QString();
    return v.toString();
}

// A Text value counts as stored whenever it is non-empty. A Left of "abc" is not stored, which
// makes load clear WindowPlaced.
bool Settings::isStored(const QString &name) const
{
    const Entry *e = entry(name);
    const QString r = raw(name);
    if (!e || r.isEmpty())
        return false;
    bool b = false;
    double d = 0;
    switch (e->kind) {
    case Kind::Boolean: return parseBoolean(r, &b);
    case Kind::Number: return parseNumber(r, *e, &d);
    case Kind::Text: return true;
    }
    return false;
}

bool Settings::boolean(const QString &name) const
{
    const Entry *e = entry(name);
    if (!e)
        return false;
    bool value = false;
    if (parseBoolean(raw(name), &value))
        return value;
    // The table's default is in stored form, so it is parsed the same way as a stored value.
    parseBoolean(QString::fromLatin1(e->fallback), &value);
    return value;
}

double Settings::number(const QString &name) const
{
    const Entry *e = entry(name);
    if (!e)
        return 0;
    double value = 0;
    if (parseNumber(raw(name), *e, &value))
        return value;
    // Left and Top have empty defaults, and an empty string converts to 0. That is why load checks
    // isStored before trusting them.
    return QString::fromLatin1(e->fallback).toDouble();
}

QString Settings::text(const QString &name) const
{
    const Entry *e = entry(name);
    if (!e)
        return QString();
    const QString r = raw(name);
    // A stored empty text reads as the default, so an empty DefaultFontName gives "Arial" and
    // cannot be kept empty.
    return r.isEmpty() ? QString::fromLatin1(e->fallback) : r;
}

QString Settings::numberText(double value)
{
    // Whole values print without a decimal point, so 15.0 is written as "15". Other values keep up
    // to 10 significant digits, so 10.5 is written as "10.5". The 1e15 bound keeps the cast within
    // qint64's range.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 10);
}

void Settings::setBoolean(const QString &name, bool value) { m_settings->setValue(name, booleanText(value)); }
void Settings::setNumber(const QString &name, double value) { m_settings->setValue(name, numberText(value)); }
void Settings::setText(const QString &name, const QString &value) { m_settings->setValue(name, value); }
void Settings::sync() { m_settings->sync(); }

void Settings::load(ProgramState &s) const
{
    // These two are read by name because the shared flag loop does not cover them.
    s.ShowTutorial = boolean(QStringLiteral("Tutorial"));
    s.PicPreview = boolean(QStringLiteral("PicPreview"));
    for (const OptionFlag &f : kOptionFlags)
        s.*f.field = boolean(QLatin1String(f.name));
    // The values have already been limited to their ranges, so each cast to int fits. The casts
    // truncate any fraction.
    s.AutoSaveInterval = int(number(QStringLiteral("AutoSaveInterval")));
    s.DefaultFontName = text(QStringLiteral("DefaultFontName"));
    s.DefaultFontSize = number(QStringLiteral("DefaultFontSize"));
    s.DefaultFontColor = quint32(number(QStringLiteral("DefaultFontColor")));
    // The window counts as placed only when both coordinates were stored and readable; otherwise
    // Left and Top read as 0.
    s.WindowPlaced = isStored(QStringLiteral("Left")) && isStored(QStringLiteral("Top"));
    s.WindowLeft = int(number(QStringLiteral("Left")));
    s.WindowTop = int(number(QStringLiteral("Top")));
    s.WindowWidth = int(number(QStringLiteral("Width")));
    s.WindowHeight = int(number(QStringLiteral("Height")));
    s.SplitterWidth = int(number(QStringLiteral("Splitter")));
    s.ViewMode = int(number(QStringLiteral("ViewMode")));
    s.LastFilePath = text(QStringLiteral("LastFilePath"));
    s.LastFileName = text(QStringLiteral("LastFileName"));
}

void Settings::saveOptions(const ProgramState &s)
{
    for (const OptionFlag &f : kOptionFlags)
        setBoolean(QLatin1String(f.name), s.*f.field);
    setNumber(QStringLiteral("AutoSaveInterval"), s.AutoSaveInterval);
    setText(QStringLiteral("DefaultFontName"), s.DefaultFontName);
    setNumber(QStringLiteral("DefaultFontSize"), s.DefaultFontSize);
    setNumber(QStringLiteral("DefaultFontColor"), s.DefaultFontColor);
    // Writes the changes to the file at once rather than waiting for QSettings to do it later.
    sync();
}

void Settings::saveAtExit(const ProgramState &s)
{
    setNumber(QStringLiteral("Left"), s.WindowLeft);
    setNumber(QStringLiteral("Top"), s.WindowTop);
    setNumber(QStringLiteral("Width"), s.WindowWidth);
    setNumber(QStringLiteral("Height"), s.WindowHeight);
    setNumber(QStringLiteral("Splitter"), s.SplitterWidth);
    setNumber(QStringLiteral("ViewMode"), s.ViewMode);
    setText(QStringLiteral("LastFilePath"), s.DocumentPath);
    // With no document path, the title is cleared too, so a name is never stored without its path.
    setText(QStringLiteral("LastFileName"), s.DocumentPath.isEmpty() ? QString() : s.DocumentTitle);
    setBoolean(QStringLiteral("Tutorial"), s.ShowTutorial);
    setBoolean(QStringLiteral("PicPreview"), s.PicPreview);
    setBoolean(QStringLiteral("ShowTooltip"), s.ShowTooltip);
    sync();
}

} // namespace cairn
