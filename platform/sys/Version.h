#pragma once
// The versions of the two programs, fixed at build time.

#include <QString>

namespace sys {

struct ProgramVersion {
    int major;
    int minor;
    int revision;

    // "3.7.2": decimal, no leading zeros.
    QString text() const
    {
        return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
    }
    // The prefix a window caption gets: "(3.7.2) ".
    QString captionPrefix() const { return QLatin1Char('(') + text() + QStringLiteral(") "); }
};

// The main program: version 3.07.0002, product "KONAKLIK", executable "Konaklik".
inline constexpr ProgramVersion kKonaklikVersion{3, 7, 2};
inline constexpr const char* kProductName = "KONAKLIK";
inline constexpr const char* kExecutableName = "Konaklik";

// The second program: version 2.0.0.
inline constexpr ProgramVersion kKayitgecirVersion{2, 0, 0};
inline constexpr const char* kKayitgecirExecutableName = "Kayitgecir";

// "Kayitgecir Aktarım Programı (Ver. 2.0.0)"
inline QString kayitgecirCaption()
{
    return QStringLiteral("Kayitgecir Aktarım Programı (Ver. ") + kKayitgecirVersion.text() + QLatin1Char(')');
}

// A caption with the version in front (and `suffix` at the end); a caption
// that already begins with "(" stays as it is.
inline QString captionWithVersion(const QString& caption, const ProgramVersion& version = kKonaklikVersion,
                                  const QString& suffix = QString())
{
    if (caption.startsWith(QLatin1Char('(')))
        return caption;
    return version.captionPrefix() + caption + suffix;
}

}  // namespace sys
