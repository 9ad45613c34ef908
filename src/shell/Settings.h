#pragma once
// The user's settings: one INI file (organisation "Tamrick", application
// "Cairnholder 1.0"). Every value has its name and default in one table;
// booleans are stored as "True"/"False", numbers as decimal text. A value
// that is missing, empty or unreadable reads as its default, so a damaged
// file never stops the program.

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace cairn {

struct ProgramState;

class Settings {
public:
    enum class Kind { Boolean, Number, Text };

    struct Entry {
        const char *name;
        Kind kind;
        const char *fallback; // default, in stored form ("True", "15", "Arial", "")
        double minimum = 0;   // numbers outside [minimum, maximum] read as the default
        double maximum = 0;
    };

    // Opens the user's settings file.
    Settings();
    // Opens a given INI file (tests and tools).
    explicit Settings(const QString &iniPath);
    ~Settings();

    // Path of the settings file; the lock file lies beside it.
    QString fileName() const;
    static QString defaultFileName();

    // The entry of the table of every value the program stores.
    static const Entry *entry(const QString &name);

    // Reads by the table (unknown names give an empty/false/0 value).
    bool boolean(const QString &name) const;
    double number(const QString &name) const;
    QString text(const QString &name) const;
    // True when the stored value is present and readable.
    bool isStored(const QString &name) const;

    void setBoolean(const QString &name, bool value);
    void setNumber(const QString &name, double value);
    void setText(const QString &name, const QString &value);
    void sync();

    // Stored forms.
    static QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    static QString numberText(double value);

    // Options into the program state (window geometry included).
    void load(ProgramState &state) const;
    // What the Options dialog changes.
    void saveOptions(const ProgramState &state);
    // What the program writes at exit: window geometry, splitter, view mode,
    // last document and the "Tutorial", "PicPreview" and "ShowTooltip" options.
    void saveAtExit(const ProgramState &state);

private:
    QString raw(const QString &name) const;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace cairn
