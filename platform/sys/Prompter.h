#pragma once
// Every question the program puts to the user goes through one Prompter:
// message boxes, the input box, file and folder dialogs, the print dialog and
// the common error box. Code without windows (core, data work) asks through
// sys::prompter(); the application installs the widget implementation
// (forms::installWidgetPrompter) at start; tests install a ScriptedPrompter
// that answers from a prepared list and records every question.
//
// Only plain types here: this header is used by layers that never link the
// widget library.

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "platform/sys/DropQuestion.h"
#include "platform/sys/Seam.h"

namespace sys {

// --- Message box styles and answers, with the values of the VB constants, so
// that styles add up as they always did: vbYesNo + vbQuestion + vbDefaultButton2.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;

inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;

inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr int vbApplicationModal = 0;
inline constexpr int vbSystemModal = 4096;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The parts of a style value.
inline int styleButtons(int style) { return style & 0x7; }
inline int styleIcon(int style) { return style & 0x70; }
// 1-based number of the default button (vbDefaultButton1 -> 1).
inline int styleDefaultButton(int style) { return ((style >> 8) & 0x3) + 1; }
inline bool styleSystemModal(int style) { return (style & vbSystemModal) != 0; }

// The answers of a button set, left to right, as the box shows them.
inline QList<int> buttonAnswers(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

// The Turkish caption of an answer's button.
inline QString answerCaption(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("Tamam");
    case vbCancel: return QStringLiteral("İptal");
    case vbAbort: return QStringLiteral("Durdur");
    case vbRetry: return QStringLiteral("Yeniden Dene");
    case vbIgnore: return QStringLiteral("Yoksay");
    case vbYes: return QStringLiteral("Evet");
    case vbNo: return QStringLiteral("Hayır");
    default: return {};
    }
}

// What Escape or the close button answers, as Windows does it: the Cancel
// button where there is one, OK in an OK-only box, and nothing at all in the
// Yes/No and Abort/Retry/Ignore boxes (the box stays open).
inline std::optional<int> escapeAnswer(int buttons)
{
    switch (buttons) {
    case vbOKOnly: return vbOK;
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel: return vbCancel;
    default: return std::nullopt;
    }
}

// The answer of the default button of a style (a default number past the last
// button falls back to the first, as Windows does).
inline int defaultAnswer(int style)
{
    const QList<int> answers = buttonAnswers(styleButtons(style));
    const int n = styleDefaultButton(style);
    return n <= answers.size() ? answers.at(n - 1) : answers.first();
}

// --- Requests. `owner` is the window the box belongs to (nullptr: the active
// window); it is a QObject so that this layer needs no widget types.

struct MessageRequest {
    QString text;    // as given; CR LF and lone CR are line breaks on screen
    QString title;   // shown as given, also when empty
    int style = vbOKOnly;
    QObject* owner = nullptr;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
    QObject* owner = nullptr;
};

struct FileRequest {
    QString title;
    QString folder;        // initial folder; empty: the dialog's choice
    QString fileName;      // proposed name (may hold a full path)
    QStringList filters;   // Qt filter texts: "Resim Dosyaları (*.bmp *.BMP)"; see vbFilters()
    int filterIndex = 0;   // 0-based: the filter selected at the start
    bool confirmOverwrite = true;  // save dialogs only
    QString defaultSuffix;         // save dialogs only; empty: none added
    QObject* owner = nullptr;
};

struct FileChoice {
    QString path;         // empty when the user cancelled
    int filterIndex = 0;  // 0-based index of the filter in use when the user chose
    bool accepted() const { return !path.isEmpty(); }
    // The path with "." + suffix added unless it already ends in it (or in
    // "." + alsoAccepted): the dialog adds its default suffix only to a name
    // without a dot, and a date in the name ("Liste 14.12.2026") has one.
    QString pathWithSuffix(const QString& suffix, const QString& alsoAccepted = {}) const
    {
        const auto endsIn = [this](const QString& s) {
            return !s.isEmpty() && path.endsWith(QLatin1Char('.') + s, Qt::CaseInsensitive);
        };
        return endsIn(suffix) || endsIn(alsoAccepted) ? path : path + QLatin1Char('.') + suffix;
    }
};

struct FolderRequest {
    QString title;
    QString folder;  // initial folder
    QObject* owner = nullptr;
};

struct PrintRequest {
    QString title;
    QString printerName;  // proposed printer; empty: the default printer
    int minPage = 1;
    int maxPage = 1;      // the document's last page
    int fromPage = 0;     // proposed range; 0: all pages
    int toPage = 0;
    int copies = 1;
    bool landscape = false;
    // The printer set-up dialog (printer, paper and orientation) instead of
    // the print dialog; its choice carries the paper size.
    bool setupOnly = false;
    QObject* owner = nullptr;
};

struct PrintChoice {
    bool accepted = false;
    QString printerName;
    QString outputFile;   // set when the user chose to print to a file (PDF)
    int fromPage = 0;     // 0: all pages
    int toPage = 0;
    int copies = 1;
    bool collate = true;
    bool landscape = false;
    QSizeF paperMm;       // the set-up dialog's paper, portrait; empty: unchanged
};

// The common error box: a failure's program, routine, number and description.
struct ErrorReport {
    QString program;      // the program's name ("Konaklik")
    QString routine;      // the label of the routine that failed, shown unchanged
    qint64 number = 0;
    QString description;
    QObject* owner = nullptr;
};

inline const QString& errorBoxTitle()
{
    static const QString title = QStringLiteral("Genel HATA");
    return title;
}

// The text of the common error box: seven lines joined by CR LF, ending with
// CR LF; the captions are 18 characters wide so that the values line up.
inline QString errorBoxText(const QString& program, const QString& routine, qint64 number,
                            const QString& description)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral(" HATA OLUSAN ") + crlf + crlf
        + QStringLiteral(" Program Adi    : ") + program + crlf
        + QStringLiteral(" Rutin Adi      : ") + routine + crlf
        + QStringLiteral(" Hata Kodu      : ") + QString::number(number) + crlf
        + QStringLiteral(" Hata Aciklamasi: ") + crlf
        + description + crlf;
}

// The style of the common error box: OK and Cancel, the stop icon, OK default.
inline constexpr int errorBoxStyle = vbOKCancel | vbCritical | vbDefaultButton1;

// --- The seam.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A modal message box; returns vbOK ... vbNo.
    virtual int message(const MessageRequest& request) = 0;
    // The input box; nullopt when the user cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    virtual FileChoice openFile(const FileRequest& request) = 0;
    virtual FileChoice saveFile(const FileRequest& request) = 0;
    // An existing folder; empty when the user cancelled.
    virtual QString folder(const FolderRequest& request) = 0;
    virtual PrintChoice print(const PrintRequest& request) = 0;
    // The common error box ("Genel HATA"); returns vbOK or vbCancel. What
    // follows the answer (retry, leave, end) is the caller's policy.
    virtual int errorBox(const ErrorReport& report)
    {
        return message({errorBoxText(report.program, report.routine, report.number, report.description),
                        errorBoxTitle(), errorBoxStyle, report.owner});
    }
};

// Answers every question as if the user pressed Enter at once (the button
// the box preselects: "Hayır" to a question that drops data; cancel for the
// dialogs) and says so on the debug output. In place until the program or a
// test installs a prompter of its own, so that a program without windows
// never blocks on a question, nor deletes or overwrites what nobody agreed to.
class DefaultAnswerPrompter final : public Prompter {
public:
    int message(const MessageRequest& r) override
    {
        qWarning("Unanswered message box \"%s\": %s", qUtf8Printable(r.title), qUtf8Printable(r.text));
        return preselectedAnswer(r.text, r.style);
    }
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
    FileChoice openFile(const FileRequest& r) override { return {QString(), r.filterIndex}; }
    FileChoice saveFile(const FileRequest& r) override { return {QString(), r.filterIndex}; }
    QString folder(const FolderRequest&) override { return {}; }
    PrintChoice print(const PrintRequest&) override { return {}; }
};

namespace detail {
inline Prompter*& currentPrompterSlot()
{
    static Prompter* current = nullptr;
    return current;
}
inline Prompter& fallbackPrompter()
{
    static DefaultAnswerPrompter fallback;
    return fallback;
}
}  // namespace detail

// The current prompter of the process (user-interface thread only).
inline Prompter& prompter()
{
    Prompter* p = detail::currentPrompterSlot();
    return p ? *p : detail::fallbackPrompter();
}

// Installs `replacement` (nullptr: the default answers again); returns the previous one.
inline Prompter* setPrompter(Prompter* replacement)
{
    Prompter* previous = detail::currentPrompterSlot();
    detail::currentPrompterSlot() = replacement;
    return previous;
}

// Puts a prompter in place for a scope: ScopedPrompter s(setPrompter, fake);
using ScopedPrompter = ScopedSeam<Prompter>;

// --- Short forms for callers.

// The program's title, used by msgBox when no title is given (VB's App.Title).
inline QString& programTitle()
{
    static QString title = QStringLiteral("Konaklik");
    return title;
}

inline int msgBox(const QString& text, int style = vbOKOnly)
{
    return prompter().message({text, programTitle(), style, nullptr});
}

inline int msgBox(const QString& text, int style, const QString& title, QObject* owner = nullptr)
{
    return prompter().message({text, title, style, owner});
}

// VB's InputBox: the typed text, or "" when the user cancelled.
inline QString inputBox(const QString& prompt, const QString& title = programTitle(),
                        const QString& defaultText = QString(), QObject* owner = nullptr)
{
    return prompter().input({prompt, title, defaultText, owner}).value_or(QString());
}

// Converts a VB common-dialog filter ("Resim Dosyaları (*.bmp;*.jpg)|*.bmp;*.jpg|
// Tüm Dosyalar (*.*)|*.*") to Qt filter texts. The description is kept as it
// stands; each pattern is listed in lower and upper case, because names on
// this system are case-sensitive ("*.jpg" also gives "*.JPG"); "*.*" becomes "*".
// A JPEG pattern lists both spellings of the extension ("*.jpg" also gives
// "*.jpeg"), so that a picture saved as .jpeg can be chosen too.
inline QStringList vbFilters(const QString& vbFilter)
{
    QStringList out;
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        const QStringList raw = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString p : raw) {
            p = p.trimmed();
            if (p.isEmpty())
                continue;
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
            QStringList spellings{p};
            if (p.compare(QLatin1String("*.jpg"), Qt::CaseInsensitive) == 0)
                spellings.append(QStringLiteral("*.jpeg"));
            else if (p.compare(QLatin1String("*.jpeg"), Qt::CaseInsensitive) == 0)
                spellings.prepend(QStringLiteral("*.jpg"));
            for (const QString& spelling : spellings)
                for (const QString& v : {spelling.toLower(), spelling.toUpper()})
                    if (!patterns.contains(v))
                        patterns.append(v);
        }
        out.append(parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return out;
}

}  // namespace sys
