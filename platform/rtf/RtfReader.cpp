/*
 * Parses RTF bytes in one pass and builds the matching paragraphs and formats in a QTextDocument.
 * run() walks the bytes with a stack of group states that '{' copies and '}' drops; controlWord()
 * and controlSymbol() read what follows a backslash, and keyword() applies a word to the top
 * state. put() treats each character by the top group's destination: body text, a font name, the
 * end of a colour entry, or nothing. Body text gathers in run_ until flushText() inserts it, so
 * whatever changes the character format has to flush first.
 */
#include "platform/rtf/RtfReader.h"

#include "platform/text/Cp1254.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace rtf {

namespace {

// Where the text of a group goes.
enum class Dest { Body, Skip, FontTable, ColorTable };

struct CharState {
    int font = -1;  // -1: the default font
    // \fs counts half points, so 24 is 12 pt.
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false;
    int color = 0;  // 0: automatic
};

// Lengths stay in twips as read; blockFormat() converts them. \pard puts these defaults back.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int leftTw = 0, rightTw = 0, firstTw = 0, beforeTw = 0, afterTw = 0;
    QList<int> tabsTw;
};

// What a '{' saves and its '}' restores. The reader's own fields, such as skip_ and the tables,
// are shared by the groups.
struct GroupState {
    Dest dest = Dest::Body;
    CharState ch;
    ParaState para;
    int uc = 1;  // fallback characters after \uN
};

// Document units are pixels at 96 dpi: 15 twips each.
constexpr double kReaderTwipsPerUnit = 15.0;

class Reader {
public:
    Reader(const QByteArray& in, QTextDocument& doc) : in_(in), doc_(doc), cursor_(&doc) {}

    // Stops at the '}' that closes the outermost group, so bytes after it are not read. Input that
    // ends earlier still gets its gathered text inserted and its last paragraph formatted.
    void run()
    {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        stack_.push_back(GroupState{});
        stack_.back().dest = Dest::Skip;  // outside the outer group nothing shows
        const qsizetype n = in_.size();
        while (pos_ < n) {
            const char c = in_.at(pos_);
            if (c == '{') {
                ++pos_;
                flushText();
                GroupState g = stack_.back();
                // The copied base state carries Skip, so the outermost group is switched to Body
                // here; deeper groups inherit their parent's destination.
                if (stack_.size() == 1) g.dest = Dest::Body;
                stack_.push_back(g);
                ignorableNext_ = false;
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                // Flush before endGroup() pops the state, since flushText() takes the format from
                // the top of the stack.
                flushText();
                endGroup();
                if (stack_.size() <= 1) break;  // the end of the document
                continue;
            }
            if (c == '\\') {
                controlWord();
                continue;
            }
            ++pos_;
            // Raw line ends are not text in RTF. They leave groupStart_ alone, so a word on the
            // next line can still name the group's destination.
            if (c == '\r' || c == '\n') continue;
            groupStart_ = false;
            if (skipFallback()) continue;
            put(QChar(text::cp1254ToUnicode(uchar(c))));
        }
        flushText();
        finishLastParagraph();
    }

private:
    GroupState& st() { return stack_.back(); }

    // One character of fallback after \uN is dropped for each count left.
    bool skipFallback()
    {
        if (skip_ <= 0) return false;
        --skip_;
        return true;
    }

    // A font entry may end with its group instead of a ';', so the name gathered so far is stored
    // here too. A fallback count does not outlast the group it arose in.
    void endGroup()
    {
        const GroupState closed = stack_.back();
        if (closed.dest == Dest::FontTable && fontNumber_ >= 0 && !fontName_.trimmed().isEmpty())
            fonts_.insert(fontNumber_, fontName_.trimmed());
        if (closed.dest == Dest::FontTable) fontName_.clear();
        // The base state is kept, as st() needs at least one element.
        if (stack_.size() > 1) stack_.pop_back();
        skip_ = 0;
    }

    // Starts at the backslash and leaves pos_ after the word, its number and one blank. For "\fs24
    // abc" it calls keyword("fs", true, 24) and reading goes on at "abc". A lone '-' or a number
    // too large for an int gives hasParam false and param 0.
    void controlWord()
    {
        ++pos_;  // the backslash
        if (pos_ >= in_.size()) return;
        const char c = in_.at(pos_);
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_.at(pos_))) ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasParam = false;
        int param = 0;
        if (pos_ < in_.size() && (in_.at(pos_) == '-' || isDigit(in_.at(pos_)))) {
            const qsizetype numStart = pos_;
            if (in_.at(pos_) == '-') ++pos_;
            while (pos_ < in_.size() && isDigit(in_.at(pos_))) ++pos_;
            param = in_.mid(numStart, pos_ - numStart).toInt(&hasParam);
        }
        if (pos_ < in_.size() && in_.at(pos_) == ' ') ++pos_;  // the delimiter belongs to the word
        keyword(word, hasParam, param);
    }

    void controlSymbol(char c)
    {
        // '*' keeps groupStart_ set, because the word after it is the one that names the
        // destination.
        if (c != '*') groupStart_ = false;
        switch (c) {
        case '\'': {
            // Near the end of the input fewer than two digits may be left; advancing by what was
            // taken keeps pos_ within the bytes. \'fe is byte 254, which is ş in code page 1254.
            const QByteArray hex = in_.mid(pos_, 2);
            pos_ += hex.size();
            bool ok = false;
            const int b = hex.toInt(&ok, 16);
            if (!ok || skipFallback()) return;
            // An escaped byte is dropped in the colour table, so \'3b does not end an entry as a
            // plain ';' does.
            if (st().dest == Dest::ColorTable) return;
            put(text::cp1254ToUnicode(uchar(b)));
            return;
        }
        case '*':
            ignorableNext_ = true;
            return;
        case '~':
            if (!skipFallback()) put(QChar(0x00A0));
            return;
        case '_':
            if (!skipFallback()) put(QChar(0x2011));
            return;
        case '-':
            return;  // optional hyphen: nothing shows
        case '\\':
        case '{':
        case '}':
            if (!skipFallback()) put(QChar::fromLatin1(c));
            return;
        case '\r':
        case '\n':
            // CR LF counts once: the CR ends the paragraph and run() then drops the LF.
            paragraph();  // "\" before a line end is \par
            return;
        default:
            return;
        }
    }

    // The tables return before the body words are reached, because the same word differs there: in
    // the font table \f numbers the entry being read, in the body it chooses a font.
    void keyword(const QByteArray& w, bool hasParam, int param)
    {
        // The first word of a group may name a destination.
        if (groupStart_) {
            groupStart_ = false;
            const bool ignorable = ignorableNext_;
            ignorableNext_ = false;
            // A group inside a skipped group stays skipped, whatever its first word names.
            if (st().dest == Dest::Skip) return;
            const Dest d = destinationOf(w);
            // Body means here that the word names no destination: the group keeps the one it
            // inherited, and the word is handled below like any other.
            if (d != Dest::Body) {
                st().dest = d;
                if (d == Dest::FontTable) fontNumber_ = -1;
                if (d == Dest::ColorTable) resetColour();
                return;
            }
            if (ignorable) {
                st().dest = Dest::Skip;
                return;
            }
        }
        GroupState& s = st();
        if (s.dest == Dest::Skip) return;
        if (w == "u" && hasParam) {
            if (!skipFallback()) put(QChar(char16_t(param < 0 ? param + 65536 : param)));
            skip_ = s.uc;
            return;
        }
        if (s.dest == Dest::FontTable) {
            if (w == "f" && hasParam) {
                // A name that no ';' has ended is stored under the old number before the new one
                // replaces it.
                if (fontNumber_ >= 0 && !fontName_.trimmed().isEmpty()) fonts_.insert(fontNumber_, fontName_.trimmed());
                fontNumber_ = param;
                fontName_.clear();
            }
            return;
        }
        if (s.dest == Dest::ColorTable) {
            // The parts wait in red_, green_ and blue_ until put() meets the ';' that ends the
            // entry.
            if (w == "red") red_ = param, colourSet_ = true;
            else if (w == "green") green_ = param, colourSet_ = true;
            else if (w == "blue") blue_ = param, colourSet_ = true;
            return;
        }
        if (skipFallback()) return;  // a control word standing in as a fallback character
        if (w == "uc") {
            s.uc = std::max(0, param);
        } else if (w == "deff") {
            defaultFont_ = param;
        } else if (w == "ansicpg" || w == "ansi" || w == "rtf") {
            // The code page of 8-bit characters: this program's files are
            // Turkish (1254); other pages are read as if they were.
        } else if (w == "par" || w == "sect" || w == "page") {
            paragraph();
        } else if (w == "line") {
            put(QChar::LineSeparator);
        } else if (w == "tab") {
            put(QLatin1Char('\t'));
        } else if (w == "pard") {
            // Flushing first lets flushText() note the old paragraph properties in lastPara_ for
            // the text already read.
            flushText();
            s.para = ParaState{};
        } else if (w == "plain") {
            flushText();
            s.ch = CharState{};
        } else if (w == "ql" || w == "qc" || w == "qr" || w == "qj") {
            // Paragraph words need no flush: paragraph() applies the properties in force at \par
            // to the whole block.
            s.para.align = w == "qc" ? Qt::AlignHCenter : w == "qr" ? Qt::AlignRight : w == "qj" ? Qt::AlignJustify : Qt::AlignLeft;
        } else if (w == "li") {
            s.para.leftTw = param;
        } else if (w == "ri") {
            s.para.rightTw = param;
        } else if (w == "fi") {
            s.para.firstTw = param;
        } else if (w == "sb") {
            s.para.beforeTw = param;
        } else if (w == "sa") {
            s.para.afterTw = param;
        } else if (w == "tx") {
            s.para.tabsTw << param;
        } else if (w == "f") {
            charChange([&] { s.ch.font = param; });
        } else if (w == "fs") {
            // A missing number, or one below 1, gives 12 pt.
            charChange([&] { s.ch.halfPoints = hasParam && param > 0 ? param : 24; });
        } else if (w == "b") {
            charChange([&] { s.ch.bold = !hasParam || param != 0; });
        } else if (w == "i") {
            charChange([&] { s.ch.italic = !hasParam || param != 0; });
        } else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth") {
            charChange([&] { s.ch.underline = !hasParam || param != 0; });
        } else if (w == "ulnone") {
            charChange([&] { s.ch.underline = false; });
        } else if (w == "cf") {
            charChange([&] { s.ch.color = param; });
        } else if (w == "emdash") {
            put(QChar(0x2014));
        } else if (w == "endash") {
            put(QChar(0x2013));
        } else if (w == "bullet") {
            put(QChar(0x2022));
        } else if (w == "lquote") {
            put(QChar(0x2018));
        } else if (w == "rquote") {
            put(QChar(0x2019));
        } else if (w == "ldblquote") {
            put(QChar(0x201C));
        } else if (w == "rdblquote") {
            put(QChar(0x201D));
        }
    }

    static Dest destinationOf(const QByteArray& w)
    {
        if (w == "fonttbl") return Dest::FontTable;
        if (w == "colortbl") return Dest::ColorTable;
        if (w == "fldinst") return Dest::Skip;  // a field shows its result, not its code
        static const QList<QByteArray> skipped = {
            "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
            "footerl", "footerr", "footerf", "footnote", "filetbl", "revtbl", "listtable", "listoverridetable",
            "themedata", "colorschememapping", "latentstyles", "datastore", "rsidtbl", "xmlnstbl", "generator",
            "pgdsctbl", "shppict", "nonshppict", "bkmkstart", "bkmkend", "annotation", "atnid", "atnauthor",
            "fontemb", "fontfile", "userprops", "mmathPr", "template", "docvar", "background", "shp"};
        return skipped.contains(w) ? Dest::Skip : Dest::Body;
    }

    // Inserts the gathered text under the old format before `change` alters the state. Without the
    // flush, "a\b b" would come out bold throughout.
    template <class F>
    void charChange(F change)
    {
        flushText();
        change();
    }

    void resetColour()
    {
        red_ = green_ = blue_ = 0;
        colourSet_ = false;
    }

    void put(QChar c)
    {
        GroupState& s = st();
        switch (s.dest) {
        case Dest::Body:
            run_ += c;
            return;
        case Dest::FontTable:
            // A ';' ends the entry. fontNumber_ is -1 until the table's first \f, so a name
            // without a number is not stored.
            if (c == QLatin1Char(';')) {
                if (fontNumber_ >= 0 && !fontName_.trimmed().isEmpty()) fonts_.insert(fontNumber_, fontName_.trimmed());
                fontName_.clear();
            } else {
                fontName_ += c;
            }
            return;
        case Dest::ColorTable:
            if (c == QLatin1Char(';')) {
                // An entry without \red, \green or \blue becomes an invalid colour but keeps its
                // place: in "{\colortbl;\red255;}" the leading ';' fills index 0, and \cf1 finds
                // the red.
                colours_ << (colourSet_ ? QColor(red_, green_, blue_) : QColor());
                resetColour();
            }
            return;
        case Dest::Skip:
            return;
        }
    }

    // Fonts and colours are looked up when text is inserted, so their tables have to come before
    // the text that uses them. A font number without an entry sets no family; colour 0, or an
    // index beyond the table, sets no colour.
    QTextCharFormat charFormat(const CharState& ch) const
    {
        QTextCharFormat f;
        const int font = ch.font >= 0 ? ch.font : defaultFont_;
        const QString family = fonts_.value(font);
        if (!family.isEmpty()) f.setFontFamilies({family});
        f.setFontPointSize(ch.halfPoints / 2.0);
        f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        f.setFontUnderline(ch.underline);
        if (ch.color > 0 && ch.color < colours_.size() && colours_.at(ch.color).isValid())
            f.setForeground(colours_.at(ch.color));
        return f;
    }

    // \li720, for example, becomes a margin of 720 / 15 = 48 units, half an inch.
    static QTextBlockFormat blockFormat(const ParaState& p)
    {
        QTextBlockFormat f;
        f.setAlignment(p.align);
        f.setLeftMargin(p.leftTw / kReaderTwipsPerUnit);
        f.setRightMargin(p.rightTw / kReaderTwipsPerUnit);
        f.setTextIndent(p.firstTw / kReaderTwipsPerUnit);
        f.setTopMargin(p.beforeTw / kReaderTwipsPerUnit);
        f.setBottomMargin(p.afterTw / kReaderTwipsPerUnit);
        if (!p.tabsTw.isEmpty()) {
            QList<QTextOption::Tab> tabs;
            for (int t : p.tabsTw) tabs << QTextOption::Tab(t / kReaderTwipsPerUnit, QTextOption::LeftTab);
            f.setTabPositions(tabs);
        }
        return f;
    }

    void openPendingParagraph()
    {
        if (!paragraphPending_) return;
        cursor_.insertBlock();
        paragraphPending_ = false;
    }

    // The paragraph state is kept in lastPara_ because finishLastParagraph() runs after the groups
    // have closed, when st() no longer holds it.
    void flushText()
    {
        if (run_.isEmpty()) return;
        openPendingParagraph();
        cursor_.insertText(run_, charFormat(st().ch));
        run_.clear();
        lastPara_ = st().para;
        blockHasText_ = true;
    }

    // \par ends the paragraph with the paragraph properties then in force. The
    // next paragraph opens only when something follows, so the closing \par of
    // a file adds no empty paragraph at the end.
    void paragraph()
    {
        if (st().dest != Dest::Body) return;
        flushText();
        // An empty paragraph needs a block of its own: in "A\par\par B" the second \par opens a
        // block without text, and B opens a third.
        openPendingParagraph();
        cursor_.setBlockFormat(blockFormat(st().para));
        // An empty block has no text to carry a font size, so the block's own character format
        // gives the line its height.
        if (!blockHasText_) cursor_.setBlockCharFormat(charFormat(st().ch));
        paragraphPending_ = true;
        blockHasText_ = false;
    }

    // Text without a closing \par has not had its paragraph format set: insertBlock() only carried
    // over that of the block before.
    void finishLastParagraph()
    {
        if (paragraphPending_ || !blockHasText_) return;
        cursor_.setBlockFormat(blockFormat(lastPara_));
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Held by reference, so the bytes must outlive the reader; read() keeps them in a local.
    const QByteArray& in_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    std::vector<GroupState> stack_;
    QString run_;
    int skip_ = 0;
    bool ignorableNext_ = false;
    bool groupStart_ = false;
    bool paragraphPending_ = false;
    bool blockHasText_ = false;
    ParaState lastPara_;
    QHash<int, QString> fonts_;
    int defaultFont_ = 0;
    int fontNumber_ = -1;
    QString fontName_;
    // Indexed by \cf; the position of an entry in the table is its number.
    QList<QColor> colours_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colourSet_ = false;
};

}  // namespace

bool looksLikeRtf(const QByteArray& bytes)
{
    return bytes.trimmed().startsWith("{\\rtf");
}

// The check comes before run(), which begins by clearing the document.
bool read(const QByteArray& bytes, QTextDocument& doc)
{
    if (!looksLikeRtf(bytes)) return false;
    const QByteArray in = bytes.trimmed();
    Reader(in, doc).run();
    return true;
}

bool readFile(const QString& path, QTextDocument& doc)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return read(f.readAll(), doc);
}

}  // namespace rtf
