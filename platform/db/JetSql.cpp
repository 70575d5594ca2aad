/*
 * Turns one Jet SQL statement into text that SQLite can run. The statement is cut into tokens,
 * each carrying the blanks before it. Passes then edit that one token vector in place, and joining
 * it again gives the result with its layout largely kept. The order of the passes matters, because
 * later ones look for names and tokens that earlier ones put in (jet_left, jet_add, jet_cat,
 * COLLATE TRNOCASE). Constructs with no translation here end in an Error, not in altered text. A
 * per-thread cache sits in front of the work, and a separate helper widens one "?" of a finished
 * statement into a list.
 */
#include "platform/db/JetSql.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlTokens.h"

#include <QHash>
#include <algorithm>

namespace db {

using detail::Tk;
using detail::Tok;

namespace detail {

// Asked of every token for every keyword a pass looks for, so compared
// here letter by letter (the keywords are ASCII, and only ASCII letters
// match them), not through Qt's Unicode case folding.
bool Tok::is(const char* word) const
{
    // A bracketed or backquoted name is an Ident, so a column called [Select] or [From] cannot be
    // taken for a keyword by the passes.
    if (kind != Tk::Word) return false;
    const QChar* t = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char w = word[i];
        // The keyword ran out first: "INTO" is not "in".
        if (!w) return false;
        char16_t c = t[i].unicode();
        if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
        const char16_t k = (w >= 'a' && w <= 'z') ? char16_t(w - 32) : char16_t(uchar(w));
        if (c != k) return false;
    }
    // The text ran out, so the keyword must end here too; "IN" asked for "into" stops at the 't'
    // and fails.
    return word[i] == 0;
}

namespace {
// Letters are judged by Unicode, so names with Turkish letters stay one word.
bool wordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
}  // namespace

// Splits a statement into tokens. In a token, text is what will be written out, already in
// SQLite's quoting, while value keeps the bare content of a quoted literal or name. The number
// branch must come before the word branch, since wordChar accepts digits as well.
std::vector<Tok> tokenize(QStringView s)
{
    std::vector<Tok> out;
    qsizetype i = 0;
    const qsizetype n = s.size();
    QString ws;
    // Hands the blanks gathered so far to the token and starts afresh, so a token owns the space
    // before it, not the one after.
    auto push = [&](Tk k, QString text, QString value = {}) {
        out.push_back(Tok{k, std::move(text), ws, std::move(value)});
        ws.clear();
    };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) { ws += c; ++i; continue; }
        if (c == u'\'' || c == u'"') {
            const QChar q = c;
            QString v;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (s[j] == q) {
                    // A doubled quote stands for one quote character and does not end the literal:
                    // 'it''s' gives the value it's.
                    if (j + 1 < n && s[j + 1] == q) { v += q; j += 2; continue; }
                    closed = true;
                    break;
                }
                v += s[j++];
            }
            if (!closed) throw Error(err::SyntaxError, QStringLiteral("Kapanmamış metin sabiti."));
            // Jet reads "…" as a text literal as well.
            QString lit = v;
            // Written out in single quotes whichever quote came in, so inner ones are doubled:
            // "it's" becomes 'it''s'.
            lit.replace(u'\'', QStringLiteral("''"));
            push(Tk::String, u'\'' + lit + u'\'', v);
            i = j + 1;
            continue;
        }
        if (c == u'[') {
            // The first "]" ends the name; there is no escape for it inside brackets.
            const qsizetype j = s.indexOf(u']', i + 1);
            if (j < 0) throw Error(err::SyntaxError, QStringLiteral("Kapanmamış köşeli ayraç."));
            const QString v = s.mid(i + 1, j - i - 1).toString();
            QString q = v;
            // The name changes from brackets to double quotes, so a double quote inside it has to
            // be doubled: [a"b] becomes "a""b".
            q.replace(u'"', QStringLiteral("\"\""));
            push(Tk::Ident, u'"' + q + u'"', v);
            i = j + 1;
            continue;
        }
        if (c == u'`') {
            const qsizetype j = s.indexOf(u'`', i + 1);
            if (j < 0) throw Error(err::SyntaxError, QStringLiteral("Kapanmamış ad."));
            const QString v = s.mid(i + 1, j - i - 1).toString();
            push(Tk::Ident, u'"' + v + u'"', v);
            i = j + 1;
            continue;
        }
        // A dot opens a number such as ".5" only when no name or ")" comes right before it; after
        // one of those it is the separator of a qualified name and becomes a Dot token.
        if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit() && (out.empty() || (out.back().kind != Tk::Word && out.back().kind != Tk::Ident && out.back().kind != Tk::RParen)))) {
            qsizetype j = i;
            while (j < n && s[j].isDigit()) ++j;
            if (j < n && s[j] == u'.') { ++j; while (j < n && s[j].isDigit()) ++j; }
            // The exponent is taken only when a digit follows it, after an optional sign. "1e+5"
            // is one number, while in "1e" j stays on the 'e' and the test below makes the whole a
            // word.
            if (j < n && (s[j] == u'e' || s[j] == u'E')) {
                qsizetype k = j + 1;
                if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
                if (k < n && s[k].isDigit()) { j = k; while (j < n && s[j].isDigit()) ++j; }
            }
            if (j < n && wordChar(s[j]) && !s[j].isDigit()) {
                // "1abc": an identifier starting with digits.
                while (j < n && wordChar(s[j])) ++j;
                push(Tk::Word, s.mid(i, j - i).toString());
            } else {
                push(Tk::Number, s.mid(i, j - i).toString());
            }
            i = j;
            continue;
        }
        if (wordChar(c)) {
            qsizetype j = i;
            while (j < n && wordChar(s[j])) ++j;
            push(Tk::Word, s.mid(i, j - i).toString());
            i = j;
            continue;
        }
        switch (c.unicode()) {
        case u'(': push(Tk::LParen, QStringLiteral("(")); ++i; continue;
        case u')': push(Tk::RParen, QStringLiteral(")")); ++i; continue;
        case u',': push(Tk::Comma, QStringLiteral(",")); ++i; continue;
        case u'.': push(Tk::Dot, QStringLiteral(".")); ++i; continue;
        case u';': push(Tk::Semicolon, QStringLiteral(";")); ++i; continue;
        case u'?': push(Tk::Param, QStringLiteral("?")); ++i; continue;
        default: break;
        }
        // Tried before single characters, so that "<=" is one comparison token for the passes and
        // not "<" followed by "=".
        static const char* two[] = {"<=", ">=", "<>", "!=", "==", "||", "<<", ">>"};
        bool done = false;
        if (i + 1 < n) {
            for (const char* t : two) {
                if (s[i] == QLatin1Char(t[0]) && s[i + 1] == QLatin1Char(t[1])) {
                    push(Tk::Op, QString::fromLatin1(t, 2));
                    i += 2;
                    done = true;
                    break;
                }
            }
        }
        if (done) continue;
        // Whatever is left becomes a one-character operator. This is how "&", "+" and "#" reach
        // the passes that look for them.
        push(Tk::Op, QString(c));
        ++i;
    }
    if (!ws.isEmpty() && !out.empty()) {
        // trailing blanks are dropped
    }
    return out;
}

// Writes out the tokens of the half-open range [from, to); a "to" past the end is cut back to the
// vector's size.
QString joinTokens(const std::vector<Tok>& toks, size_t from, size_t to)
{
    QString out;
    to = std::min(to, toks.size());
    for (size_t i = from; i < to; ++i) {
        // A slice that starts inside the statement drops the blanks before its first token; one
        // that starts at 0 keeps them.
        if (i != from || from == 0) out += toks[i].ws;
        // Keep words apart where a rewrite put one right after another ("'1'and").
        if (toks[i].ws.isEmpty() && !out.isEmpty() && !toks[i].text.isEmpty() && wordChar(out.back()) && wordChar(toks[i].text.front()))
            out += u' ';
        out += toks[i].text;
    }
    return out;
}

// Index of the ")" that closes the "(" at open. The index must point at a "(", which brings the
// depth to 1. When nothing closes it the result is toks.size(), so callers compare with the size
// before using it.
size_t matchParen(const std::vector<Tok>& toks, size_t open)
{
    int depth = 0;
    for (size_t i = open; i < toks.size(); ++i) {
        if (toks[i].kind == Tk::LParen) ++depth;
        else if (toks[i].kind == Tk::RParen && --depth == 0) return i;
    }
    return toks.size();
}

}  // namespace detail

namespace {

using Toks = std::vector<Tok>;

// Leaves value empty; a pass that makes an Ident whose bare name is read later has to set value
// itself.
Tok mk(Tk k, const QString& text, const QString& ws = {}) { return Tok{k, text, ws, {}}; }

[[noreturn]] void unsupported(const QString& what)
{
    throw Error(err::SyntaxError, QStringLiteral("Sorgu ifadesinde desteklenmeyen yapı: %1").arg(what));
}

// Symbols only: LIKE, IN, IS and BETWEEN are Word tokens and are asked for separately where they
// matter.
bool isComparison(const Tok& t)
{
    if (t.kind != Tk::Op) return false;
    return t.text == u"=" || t.text == u"<>" || t.text == u"<" || t.text == u">" || t.text == u"<=" || t.text == u">="
           || t.text == u"!=" || t.text == u"==";
}

// The start index of the primary that ends at `end` (inclusive).
size_t primaryStart(const Toks& t, size_t end)
{
    // Works backwards from the token left of "&" and throws when no operand ends there, unlike
    // operandStart, which reports kNone.
    size_t i = end;
    if (t[i].kind == Tk::RParen) {
        int depth = 0;
        // Counting k down from i + 1 inside the condition visits i to 0 without an unsigned index
        // going below zero in the body.
        for (size_t k = i + 1; k-- > 0;) {
            if (t[k].kind == Tk::RParen) ++depth;
            else if (t[k].kind == Tk::LParen && --depth == 0) { i = k; break; }
            if (k == 0) unsupported(QStringLiteral("&"));
        }
        // A name before the parenthesis belongs to the operand, so "Trim(a) & b" starts at Trim.
        // After one of these keywords the parenthesis only groups: in "where (a) & b" the operand
        // starts at "(".
        if (i > 0 && t[i - 1].kind == Tk::Word && !t[i - 1].is("and") && !t[i - 1].is("or") && !t[i - 1].is("not")
            && !t[i - 1].is("in") && !t[i - 1].is("select") && !t[i - 1].is("where") && !t[i - 1].is("on")) --i;   // a call
        return i;
    }
    // Steps back two tokens at a time over "name .", so a.b.c is taken as one operand from its
    // first part.
    if (t[i].kind == Tk::Word || t[i].kind == Tk::Ident) {
        while (i >= 2 && t[i - 1].kind == Tk::Dot && (t[i - 2].kind == Tk::Word || t[i - 2].kind == Tk::Ident)) i -= 2;
        return i;
    }
    if (t[i].kind == Tk::String || t[i].kind == Tk::Number || t[i].kind == Tk::Param) return i;
    unsupported(QStringLiteral("& işlecinin sol yanı"));
}

// The end index (inclusive) of the primary that starts at `start`.
size_t primaryEnd(const Toks& t, size_t start)
{
    if (start >= t.size()) unsupported(QStringLiteral("& işlecinin sağ yanı"));
    size_t i = start;
    if (t[i].kind == Tk::LParen) {
        const size_t e = detail::matchParen(t, i);
        if (e >= t.size()) unsupported(QStringLiteral("parantez"));
        return e;
    }
    if (t[i].kind == Tk::Word || t[i].kind == Tk::Ident) {
        // Name and argument list go together; the operand ends at the ")" of the call.
        if (i + 1 < t.size() && t[i + 1].kind == Tk::LParen) {
            const size_t e = detail::matchParen(t, i + 1);
            if (e >= t.size()) unsupported(QStringLiteral("parantez"));
            return e;
        }
        while (i + 2 < t.size() && t[i + 1].kind == Tk::Dot && (t[i + 2].kind == Tk::Word || t[i + 2].kind == Tk::Ident)) i += 2;
        return i;
    }
    if (t[i].kind == Tk::String || t[i].kind == Tk::Number || t[i].kind == Tk::Param) return i;
    unsupported(QStringLiteral("& işlecinin sağ yanı"));
}

// Replaces each chain of "&" by one call: "a & b & c" becomes jet_cat(a, b, c). Operands are
// single primaries, so rewritePlus must have run first: "a + b & c" arrives here as "jet_add(a, b)
// & c", whose left side is a call and is taken whole.
void rewriteConcat(Toks& t)
{
    // One round rewrites one chain and removes at least one "&". An "&" within a parenthesised
    // operand is copied as it is and found by a later round: "a & (b & c)" takes two.
    for (;;) {
        size_t amp = t.size();
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].op("&")) { amp = i; break; }
        }
        if (amp == t.size()) return;
        if (amp == 0) unsupported(QStringLiteral("&"));
        const size_t first = primaryStart(t, amp - 1);
        std::vector<std::pair<size_t, size_t>> operands{{first, amp - 1}};
        size_t pos = amp;
        // Gathers the further operands to the right. Afterwards pos is one past the last of them,
        // which is the end of the range erased below.
        while (pos < t.size() && t[pos].op("&")) {
            const size_t s = pos + 1;
            const size_t e = primaryEnd(t, s);
            operands.emplace_back(s, e);
            pos = e + 1;
        }
        Toks repl;
        // The call takes over the blanks of the first operand, so the statement around it keeps
        // its spacing.
        repl.push_back(mk(Tk::Word, QStringLiteral("jet_cat"), t[first].ws));
        repl.push_back(mk(Tk::LParen, QStringLiteral("(")));
        for (size_t k = 0; k < operands.size(); ++k) {
            if (k) repl.push_back(mk(Tk::Comma, QStringLiteral(",")));
            for (size_t j = operands[k].first; j <= operands[k].second; ++j) {
                Tok tok = t[j];
                if (j == operands[k].first) tok.ws = k ? QStringLiteral(" ") : QString();
                repl.push_back(tok);
            }
        }
        repl.push_back(mk(Tk::RParen, QStringLiteral(")")));
        t.erase(t.begin() + qsizetype(first), t.begin() + qsizetype(pos));
        t.insert(t.begin() + qsizetype(first), repl.begin(), repl.end());
    }
}

// ---- "+" chains

constexpr size_t kNone = size_t(-1);

// Words that are neither an operand nor the name of a call. "left" and "right" are listed for
// joins; calls to them are already named jet_left and jet_right when rewritePlus runs, otherwise
// their argument list would be taken for a grouping parenthesis.
bool isKeyword(const Tok& t)
{
    static const char* words[] = {"select", "distinct", "from", "where", "and", "or", "not", "in", "on", "as", "by",
                                  "group", "order", "having", "set", "values", "into", "between", "like", "is", "when",
                                  "then", "else", "case", "end", "union", "all", "inner", "outer", "join", "asc",
                                  "desc", "exists", "update", "delete", "insert", "mod", "any", "some", "left", "right"};
    if (t.kind != Tk::Word) return false;
    for (const char* w : words) if (t.is(w)) return true;
    return false;
}

// True when the expression starting at i stands where a condition starts
// (after WHERE, AND, NOT, …, or as the first argument of IIf).
bool isConditionStart(const Toks& t, size_t i)
{
    if (i == 0) return false;
    const Tok& prev = t[i - 1];
    for (const char* w : {"where", "and", "or", "not", "on", "having", "when"}) if (prev.is(w)) return true;
    // Only an opening parenthesis can still lead to a condition; after a comma, an operator or
    // SELECT the expression is a value.
    if (prev.kind != Tk::LParen || i < 2) return false;
    const Tok& before = t[i - 2];
    if (before.is("iif")) return true;
    if ((before.kind == Tk::Word || before.kind == Tk::Ident) && !isKeyword(before)) return false;   // another call
    // Looks at what stands before the parenthesis, one level further out each time. In "where
    // ((isnull(x)" two steps lead from isnull to "where", and the answer is true.
    return isConditionStart(t, i - 1);   // a grouping parenthesis
}

// True when the token after an expression makes it an operand of a value
// operator (a comparison, arithmetic, IS).
bool continuesAsValue(const Tok& next)
{
    return next.kind == Tk::Op || next.is("is") || next.is("in") || next.is("between");
}

// True when a value ends at t[i] (so a "+" or "-" after it is binary).
bool endsOperand(const Tok& t)
{
    switch (t.kind) {
    case Tk::Number: case Tk::String: case Tk::Param: case Tk::Ident: case Tk::RParen: return true;
    // After a keyword a "+" or "-" is a sign, as in "then -1"; after another word it joins two
    // operands.
    case Tk::Word: return !isKeyword(t);
    default: return false;
    }
}

bool isMulOp(const Tok& t) { return t.op("*") || t.op("/") || t.op("%"); }
bool isAddOp(const Tok& t) { return t.op("+") || t.op("-"); }

// The first index of the operand (literal, name, a.b, call or parenthesis)
// that ends at `end`; kNone when none ends there.
size_t operandStart(const Toks& t, size_t end)
{
    // Also catches an index that wrapped below zero, so callers may subtract without checking
    // first.
    if (end >= t.size()) return kNone;
    if (t[end].kind == Tk::RParen) {
        int depth = 0;
        for (size_t k = end + 1; k-- > 0;) {
            if (t[k].kind == Tk::RParen) ++depth;
            else if (t[k].kind == Tk::LParen && --depth == 0) {
                // "f(a)" starts at f, but in "and (a)" the word is a keyword and the operand
                // starts at the parenthesis.
                if (k > 0 && (t[k - 1].kind == Tk::Word || t[k - 1].kind == Tk::Ident) && !isKeyword(t[k - 1])) return k - 1;
                return k;
            }
        }
        return kNone;
    }
    if (!endsOperand(t[end])) return kNone;
    size_t i = end;
    while (i >= 2 && t[i - 1].kind == Tk::Dot && (t[i - 2].kind == Tk::Word || t[i - 2].kind == Tk::Ident)) i -= 2;
    return i;
}

// The last index of the operand that starts at `start`, a sign before it
// included; kNone when none starts there.
size_t operandEnd(const Toks& t, size_t start)
{
    if (start >= t.size()) return kNone;
    // Signs may repeat; each one passes the question on to the next token until an operand starts.
    if (isAddOp(t[start])) return operandEnd(t, start + 1);
    if (t[start].kind == Tk::LParen) {
        const size_t e = detail::matchParen(t, start);
        return e < t.size() ? e : kNone;
    }
    if ((t[start].kind == Tk::Word || t[start].kind == Tk::Ident) && start + 1 < t.size() && t[start + 1].kind == Tk::LParen) {
        const size_t e = detail::matchParen(t, start + 1);
        return e < t.size() ? e : kNone;
    }
    // A ")" ends an operand but cannot begin one, so endsOperand alone is not enough here.
    if (!endsOperand(t[start]) || t[start].kind == Tk::RParen) return kNone;
    size_t i = start;
    while (i + 2 < t.size() && t[i + 1].kind == Tk::Dot && (t[i + 2].kind == Tk::Word || t[i + 2].kind == Tk::Ident)) i += 2;
    return i;
}

// A term: operands joined by "*", "/", "%", with a sign before it.
size_t termStart(const Toks& t, size_t end)
{
    size_t s = operandStart(t, end);
    while (s != kNone && s >= 2 && isMulOp(t[s - 1])) s = operandStart(t, s - 2);
    // Signs are added after the operands. In "(-a" the token before "-" ends no operand, so the
    // "-" belongs to the term; in "x - a" it follows x and is left as the operator between two
    // terms.
    if (s == kNone) return kNone;
    while (s >= 1 && isAddOp(t[s - 1]) && (s == 1 || !endsOperand(t[s - 2]))) --s;   // a sign
    return s;
}

size_t termEnd(const Toks& t, size_t start)
{
    // Goes from operand to operand over "*", "/" and "%". A missing right-hand operand, as in "a
    // *", gives kNone, which rewritePlus turns into an error.
    size_t e = operandEnd(t, start);
    while (e != kNone && e + 2 < t.size() && isMulOp(t[e + 1])) e = operandEnd(t, e + 2);
    return e;
}

// Jet's "+" joins two texts where SQLite's adds them as numbers (giving 0):
// every chain of terms joined by "+" and "-" with at least one "+" becomes
// a left fold of jet_add calls, "a + b - c + d" → jet_add(jet_add(a, b) - c, d).
void rewritePlus(Toks& t)
{
    // Starts at 1, as a "+" on the first token has nothing to its left and can only be a sign.
    for (size_t p = 1; p < t.size(); ++p) {
        if (!t[p].op("+") || !endsOperand(t[p - 1])) continue;
        size_t first = termStart(t, p - 1);
        if (first == kNone) unsupported(QStringLiteral("+ işlecinin sol yanı"));
        // The "+" that was found need not be the chain's first operator: for "a - b + c" the first
        // term is b, and this loop moves the start back to a. Without it the sum b + c would be
        // formed first and then subtracted.
        while (first >= 2 && isAddOp(t[first - 1]) && endsOperand(t[first - 2])) {
            const size_t s = termStart(t, first - 2);
            if (s == kNone) break;
            first = s;
        }
        // The terms and the operators between them.
        std::vector<std::pair<size_t, size_t>> terms;
        // plus[k - 1] is the operator before terms[k]; false stands for "-".
        std::vector<bool> plus;
        size_t pos = first;
        // Collects terms to the right until no "+" or "-" follows, so lower-ranking operators such
        // as "=" and "&" end the chain.
        for (;;) {
            const size_t e = termEnd(t, pos);
            if (e == kNone) unsupported(QStringLiteral("+ işlecinin sağ yanı"));
            terms.emplace_back(pos, e);
            if (e + 1 < t.size() && isAddOp(t[e + 1])) {
                plus.push_back(t[e + 1].op("+"));
                pos = e + 2;
                continue;
            }
            break;
        }
        // Copies a term and resets the blanks before its first token, since its old spacing
        // belonged to the operator that is going away.
        auto copy = [&](std::pair<size_t, size_t> r, Toks& out, bool firstOfArg) {
            for (size_t j = r.first; j <= r.second; ++j) {
                Tok tok = t[j];
                if (j == r.first && firstOfArg) tok.ws = out.empty() ? QString() : QStringLiteral(" ");
                out.push_back(tok);
            }
        };
        Toks acc;
        // acc holds the expression built so far. For "a + b - c + d" it goes from a to jet_add(a,
        // b), then to jet_add(a, b) - c, and ends as jet_add(jet_add(a, b) - c, d). Folding from
        // the left keeps subtraction in its written order.
        copy(terms[0], acc, true);
        for (size_t k = 1; k < terms.size(); ++k) {
            Toks next;
            if (plus[k - 1]) {
                next.push_back(mk(Tk::Word, QStringLiteral("jet_add")));
                next.push_back(mk(Tk::LParen, QStringLiteral("(")));
                next.insert(next.end(), acc.begin(), acc.end());
                next.push_back(mk(Tk::Comma, QStringLiteral(",")));
                Toks right;
                copy(terms[k], right, true);
                if (!right.empty()) right.front().ws = QStringLiteral(" ");
                next.insert(next.end(), right.begin(), right.end());
                next.push_back(mk(Tk::RParen, QStringLiteral(")")));
            } else {
                next = acc;
                next.push_back(mk(Tk::Op, QStringLiteral("-"), QStringLiteral(" ")));
                Toks right;
                copy(terms[k], right, true);
                if (!right.empty()) right.front().ws = QStringLiteral(" ");
                next.insert(next.end(), right.begin(), right.end());
            }
            acc = std::move(next);
        }
        // Gives the whole result the blanks that stood before the chain.
        acc.front().ws = t[first].ws;
        const size_t last = terms.back().second;
        t.erase(t.begin() + qsizetype(first), t.begin() + qsizetype(last) + 1);
        t.insert(t.begin() + qsizetype(first), acc.begin(), acc.end());
        // The scan goes on just inside the rewritten span, so a "+" within an operand is still
        // reached: "a + (b + c)" is first wrapped as a whole, then its parenthesis is rewritten in
        // turn.
        p = first;   // the chain is done; later "+" come after it
    }
}

// Functions that read their arguments as text. The names are those in force after the earlier
// passes, hence jet_left, jet_right and jet_cat.
bool isTextFunction(const Tok& t)
{
    static const char* names[] = {"trim", "ltrim", "rtrim", "mid", "jet_left", "jet_right", "ucase", "lcase", "jet_cat", "len", "val", "format", "instr"};
    for (const char* n : names) if (t.is(n)) return true;
    return false;
}

// Puts jet_dtext around a date column handed directly to a text function, since the column holds a
// day serial: "Trim(d)" becomes "Trim(jet_dtext(d))". A column that is only part of a larger
// argument is left alone.
void wrapDateColumns(Toks& t, const DateColumnTest& isDate)
{
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (!isTextFunction(t[i]) || t[i + 1].kind != Tk::LParen) continue;
        const size_t close = detail::matchParen(t, i + 1);
        if (close >= t.size()) return;
        // Walk the top-level arguments.
        size_t argStart = i + 2;
        int depth = 0;
        for (size_t k = i + 2; k <= close; ++k) {
            if (t[k].kind == Tk::LParen) ++depth;
            else if (t[k].kind == Tk::RParen && depth > 0) { --depth; continue; }
            // Only commas at the call's own level separate its arguments; those of nested calls
            // are passed over.
            if (depth > 0) continue;
            if (t[k].kind == Tk::Comma || k == close) {
                const size_t argEnd = k;   // exclusive
                QString table, column;
                bool plain = false;
                // The number of tokens tells a plain column apart: one token is "x", three with a
                // dot in the middle are "t.x". Quoted names are tested by value, without their
                // quotes.
                if (argEnd == argStart + 1 && (t[argStart].kind == Tk::Word || t[argStart].kind == Tk::Ident)) {
                    column = t[argStart].kind == Tk::Ident ? t[argStart].value : t[argStart].text;
                    plain = true;
                } else if (argEnd == argStart + 3 && t[argStart + 1].kind == Tk::Dot) {
                    table = t[argStart].kind == Tk::Ident ? t[argStart].value : t[argStart].text;
                    column = t[argStart + 2].kind == Tk::Ident ? t[argStart + 2].value : t[argStart + 2].text;
                    plain = true;
                }
                if (plain && isDate(table, column)) {
                    Tok open = mk(Tk::Word, QStringLiteral("jet_dtext"), t[argStart].ws);
                    t[argStart].ws.clear();
                    // The closing parenthesis goes in first, because inserting at argStart would
                    // move argEnd.
                    t.insert(t.begin() + qsizetype(argEnd), mk(Tk::RParen, QStringLiteral(")")));
                    t.insert(t.begin() + qsizetype(argStart), mk(Tk::LParen, QStringLiteral("(")));
                    t.insert(t.begin() + qsizetype(argStart), open);
                    // This ends, because a wrapped argument is at least four tokens long and no
                    // longer matches either plain form, and jet_dtext is not in the list of text
                    // functions.
                    return wrapDateColumns(t, isDate);   // indexes moved: start again
                }
                argStart = k + 1;
            }
        }
    }
}

// Covers each operator symbol that is not a comparison, "||" included.
bool isArithmetic(const Tok& t)
{
    return t.kind == Tk::Op && !isComparison(t);
}

// True when the operand that ends at `end` is a bare column (x or a.x): its
// own collation already applies, and a COLLATE on the other side would keep
// SQLite from using an index on it.
bool bareColumnEndingAt(const Toks& t, size_t end)
{
    if (end >= t.size() || (t[end].kind != Tk::Word && t[end].kind != Tk::Ident)) return false;
    size_t start = end;
    // For "t.x" the token to look at is the one before t, not the dot.
    if (start >= 2 && t[start - 1].kind == Tk::Dot) start -= 2;
    if (start == 0) return true;
    // In "a * x = 'b'" the x belongs to a product, so the comparison has no column collation to
    // rely on.
    return !isArithmetic(t[start - 1]);
}

bool bareColumnStartingAt(const Toks& t, size_t start)
{
    if (start >= t.size() || (t[start].kind != Tk::Word && t[start].kind != Tk::Ident)) return false;
    size_t end = start;
    if (end + 2 < t.size() && t[end + 1].kind == Tk::Dot) end += 2;
    if (end + 1 >= t.size()) return true;
    // A name followed by "(" is a call, not a column.
    return t[end + 1].kind != Tk::LParen && !isArithmetic(t[end + 1]);
}

// Adds COLLATE TRNOCASE to a literal or "?" compared with something other than a bare column.
// "Trim(x) = 'a'" becomes "Trim(x) = 'a' COLLATE TRNOCASE", while "x = 'a'" stays as it is. An
// explicit COLLATE on one side settles the comparison in SQLite, so one is enough.
void addCollations(Toks& t, StmtKind kind)
{
    // Two words in one token: isLiteral recognises this exact text later, and is("collate") does
    // not match it, only a COLLATE written in the statement.
    const Tok collate = mk(Tk::Word, QStringLiteral("COLLATE TRNOCASE"), QStringLiteral(" "));
    // The SET list of an UPDATE holds assignments, not comparisons.
    size_t setStart = t.size(), setEnd = t.size();
    // For other kinds both bounds stay equal, an empty range that excludes nothing. An UPDATE
    // without WHERE leaves setEnd at the end, so everything after SET is skipped.
    if (kind == StmtKind::Update) {
        int depth = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind == Tk::LParen) ++depth;
            else if (t[i].kind == Tk::RParen) --depth;
            else if (depth == 0 && t[i].is("set") && setStart == t.size()) setStart = i;
            else if (depth == 0 && t[i].is("where") && setStart != t.size()) { setEnd = i; break; }
        }
    }
    // depth is the parenthesis level of the BETWEEN, bare tells whether the value it tests is a
    // bare column.
    struct Between { int depth; bool bare; };
    std::vector<Between> betweenAt;   // BETWEENs waiting for their AND
    int depth = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const Tok& cur = t[i];
        if (cur.kind == Tk::LParen) { ++depth; continue; }
        if (cur.kind == Tk::RParen) { --depth; continue; }
        // The tested value is judged here, where it stands right before the word; by the time the
        // second bound comes up it is several tokens back.
        if (cur.is("between")) { betweenAt.push_back({depth, i > 0 && bareColumnEndingAt(t, i - 1)}); continue; }
        if (cur.kind != Tk::String && cur.kind != Tk::Param) continue;
        if (i > setStart && i < setEnd) continue;
        if (i + 1 < t.size() && t[i + 1].is("collate")) continue;
        bool operand = false;
        // Four places count: right of a comparison, left of one, the first bound of a BETWEEN, and
        // the bound after its AND. The last needs the same depth as the BETWEEN and takes it off
        // the stack, so in "Trim(x) between 'a' and 'b' and ..." a later AND is a plain one again.
        if (i >= 2 && isComparison(t[i - 1])) operand = !bareColumnEndingAt(t, i - 2);
        else if (i + 2 < t.size() && isComparison(t[i + 1])) operand = !bareColumnStartingAt(t, i + 2);
        else if (i > 0 && t[i - 1].is("between") && !betweenAt.empty()) operand = !betweenAt.back().bare;
        else if (i > 0 && t[i - 1].is("and") && !betweenAt.empty() && betweenAt.back().depth == depth) {
            operand = !betweenAt.back().bare;
            betweenAt.pop_back();
        }
        if (operand) {
            // Steps over the inserted token. The insert can also move the vector's storage, so cur
            // must not be used after it.
            t.insert(t.begin() + qsizetype(i) + 1, collate);
            ++i;
        }
    }
}

// ---- Date columns against quoted dates

QString nameText(const Tok& t) { return t.kind == Tk::Ident ? t.value : t.text; }

// An unqualified column is passed on with an empty table name; the test has to find the table
// itself.
bool dateColumnEndingAt(const Toks& t, size_t end, const DateColumnTest& isDate)
{
    if (!bareColumnEndingAt(t, end)) return false;
    if (end >= 2 && t[end - 1].kind == Tk::Dot) return isDate(nameText(t[end - 2]), nameText(t[end]));
    return isDate({}, nameText(t[end]));
}

bool dateColumnStartingAt(const Toks& t, size_t start, const DateColumnTest& isDate)
{
    if (!bareColumnStartingAt(t, start)) return false;
    if (start + 2 < t.size() && t[start + 1].kind == Tk::Dot) return isDate(nameText(t[start]), nameText(t[start + 2]));
    return isDate({}, nameText(t[start]));
}

// A Date/Time column holds a day serial: a quoted date compared with it
// ("GR_Tarih = '01.03.2024'", BETWEEN, IN) is read as a date, as Jet reads
// it, through CDate (a text that is no date is a type mismatch, 3464).
// Parameters are read the same way, so a date text bound to "?" matches too.
void wrapDateLiterals(Toks& t, const DateColumnTest& isDate)
{
    // Positions are collected first and changed afterwards, because the tests count tokens. For "x
    // between 'a' and 'b'" the second bound expects BETWEEN three tokens back, which would fail if
    // 'a' had already become CDate('a').
    std::vector<size_t> wrap;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Tk::String && t[i].kind != Tk::Param) continue;
        bool date = false;
        if (i >= 2 && (isComparison(t[i - 1]) || t[i - 1].is("between"))) date = dateColumnEndingAt(t, i - 2, isDate);
        if (!date && i + 2 < t.size() && isComparison(t[i + 1])) date = dateColumnStartingAt(t, i + 2, isDate);
        if (!date && i >= 4 && t[i - 1].is("and") && t[i - 3].is("between")) date = dateColumnEndingAt(t, i - 4, isDate);
        // A lone element between "(" or "," and "," or ")" also fits the arguments of a function;
        // the word before the list's "(" decides below.
        if (!date && i > 0 && (t[i - 1].kind == Tk::LParen || t[i - 1].kind == Tk::Comma) && i + 1 < t.size()
            && (t[i + 1].kind == Tk::Comma || t[i + 1].kind == Tk::RParen)) {
            // An element of "column IN (…)": find the list's "(".
            int depth = 0;
            size_t k = i;
            // Searches leftwards for the "(" that encloses i, skipping closed pairs. If there is
            // none, k wraps round to kNone.
            while (k-- > 0) {
                if (t[k].kind == Tk::RParen) ++depth;
                else if (t[k].kind == Tk::LParen && depth-- == 0) break;
            }
            if (k != kNone && k >= 2 && t[k - 1].is("in")) date = dateColumnEndingAt(t, k - 2, isDate);
        }
        if (date) wrap.push_back(i);
    }
    // Goes from the last position to the first, so the indexes still to be handled stay valid.
    for (auto it = wrap.rbegin(); it != wrap.rend(); ++it) {
        const size_t i = *it;
        const QString ws = t[i].ws;
        t[i].ws.clear();
        // The three inserts run from right to left around the literal, and CDate takes over its
        // blanks: " '01.03.2024'" becomes " CDate('01.03.2024')".
        t.insert(t.begin() + qsizetype(i) + 1, mk(Tk::RParen, QStringLiteral(")")));
        t.insert(t.begin() + qsizetype(i), mk(Tk::LParen, QStringLiteral("(")));
        t.insert(t.begin() + qsizetype(i), mk(Tk::Word, QStringLiteral("CDate"), ws));
    }
}

// ---- The Turkish collation on text expressions

bool givesText(const Tok& t)
{
    // Functions whose result can be text. len, val and instr, which take text, are not here
    // because they return numbers.
    static const char* names[] = {"trim", "ltrim", "rtrim", "mid", "jet_left", "jet_right", "ucase", "lcase",
                                  "jet_cat", "jet_add", "format", "nz", "iif"};
    for (const char* n : names) if (t.is(n)) return true;
    return false;
}

bool isLiteral(const Tok& t)
{
    // The collation token counts too, so "'a' COLLATE TRNOCASE = Trim(x)" is seen as already
    // settled when looking two tokens back from Trim.
    return t.kind == Tk::String || t.kind == Tk::Param || t.text == u"COLLATE TRNOCASE";
}

// True when the "(" enclosing index i opens the arguments of a call.
bool insideCall(const Toks& t, size_t i)
{
    // Finds the nearest unclosed "(" to the left. A keyword before it, as in "in (", means a list
    // or a grouping, not a call, so text functions within an IN list still get their collation.
    int depth = 0;
    while (i-- > 0) {
        if (t[i].kind == Tk::RParen) ++depth;
        else if (t[i].kind == Tk::LParen && depth-- == 0)
            return i > 0 && (t[i - 1].kind == Tk::Word || t[i - 1].kind == Tk::Ident) && !isKeyword(t[i - 1]);
    }
    return false;
}

// Columns compare and sort by TRNOCASE; a text made by a function has no
// collation and SQLite would compare it byte by byte. The result of a text
// function gets the column's collation where it is compared, listed with IN,
// sorted or grouped ("Trim(x) = Trim(y)", "ORDER BY UCase(x)"). Left out:
// a whole argument of another call (the outer result counts), a call already
// compared with a literal that carries it, the select list of a query
// without DISTINCT (Jet sorts by expressions, not by their names) and the
// values an UPDATE or INSERT stores.
void collateTextCalls(Toks& t)
{
    std::vector<std::pair<size_t, size_t>> plainLists;   // ranges left as they are
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].is("select") || (i + 1 < t.size() && t[i + 1].is("distinct"))) continue;
        int depth = 0;
        size_t k = i + 1;
        for (; k < t.size(); ++k) {
            // The depth falls below zero at the ")" that closes a sub-select without FROM, which
            // ends its list there.
            if (t[k].kind == Tk::LParen) ++depth;
            else if (t[k].kind == Tk::RParen && --depth < 0) break;
            else if (depth == 0 && t[k].is("from")) break;
        }
        plainLists.emplace_back(i, k);
    }
    // Assignments (SET a = …, VALUES (…)) store the value; no collation applies.
    for (size_t i = 0; i < t.size(); ++i) {
        if (!t[i].is("set") && !t[i].is("values")) continue;
        size_t k = i + 1;
        int depth = 0;
        // An INSERT or UPDATE may draw on a SELECT; the values end at that word or at WHERE,
        // whichever comes first.
        for (; k < t.size(); ++k) {
            if (t[k].kind == Tk::LParen) ++depth;
            else if (t[k].kind == Tk::RParen) --depth;
            else if (depth == 0 && (t[k].is("where") || t[k].is("select"))) break;
        }
        plainLists.emplace_back(i, k);
    }
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (!givesText(t[i]) || t[i + 1].kind != Tk::LParen || (i > 0 && t[i - 1].kind == Tk::Dot)) continue;
        const size_t close = detail::matchParen(t, i + 1);
        if (close >= t.size()) return;
        const Tok* prev = i > 0 ? &t[i - 1] : nullptr;
        const Tok* next = close + 1 < t.size() ? &t[close + 1] : nullptr;
        // In "UCase(Trim(x))" the Trim is the whole argument of UCase and only the outer call is
        // given a collation. In "(Trim(x))" the parenthesis merely groups, so Trim is not skipped.
        const bool wholeArgument = prev && (prev->kind == Tk::LParen || prev->kind == Tk::Comma) && next
                                   && (next->kind == Tk::Comma || next->kind == Tk::RParen) && insideCall(t, i);
        const bool literalCarries = (next && (isComparison(*next) || next->is("between")) && close + 2 < t.size() && isLiteral(t[close + 2]))
                                    || (prev && isComparison(*prev) && i >= 2 && isLiteral(t[i - 2]));
        // Both bounds are excluded, being the words that open and end the list.
        const bool inPlainList = std::any_of(plainLists.begin(), plainLists.end(), [&](const auto& r) { return i > r.first && i < r.second; });
        if (wholeArgument || literalCarries || inPlainList || (next && (next->is("collate") || next->is("like")))) continue;
        // In "Trim(x) = Trim(y)" only the left call gets the token: when the right one is reached,
        // the collation stands just before the "=", and literalCarries is true. One COLLATE is
        // enough for the comparison.
        t.insert(t.begin() + qsizetype(close) + 1, mk(Tk::Word, QStringLiteral("COLLATE TRNOCASE"), QStringLiteral(" ")));
    }
}

// Words inside parentheses do not count, so the ORDER BY of a sub-query does not pass for one of
// the outer query.
bool hasTopLevel(const Toks& t, const char* word, size_t from = 0)
{
    int depth = 0;
    for (size_t i = from; i < t.size(); ++i) {
        if (t[i].kind == Tk::LParen) ++depth;
        else if (t[i].kind == Tk::RParen) --depth;
        else if (depth == 0 && t[i].is(word)) return true;
    }
    return false;
}

// Gives a SELECT without an order of its own a fixed one: by the grouped expressions, by the
// column positions of a DISTINCT, or by rowid for a single table. Where none of these applies the
// statement is left unordered.
void appendOrderBy(Toks& t)
{
    // SQLite takes no ORDER BY after LIMIT, and after a compound query it would order the combined
    // result and not the last SELECT.
    if (hasTopLevel(t, "order") || hasTopLevel(t, "union") || hasTopLevel(t, "limit") || hasTopLevel(t, "except")
        || hasTopLevel(t, "intersect"))
        return;
    // Top-level clause positions.
    int depth = 0;
    // A position equal to t.size() means the clause is absent. groupEnd keeps that value without
    // HAVING, so the grouping list then runs to the end.
    size_t from = t.size(), groupBy = t.size(), groupEnd = t.size(), where = t.size();
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Tk::LParen) { ++depth; continue; }
        if (t[i].kind == Tk::RParen) { --depth; continue; }
        if (depth) continue;
        if (t[i].is("from") && from == t.size()) from = i;
        else if (t[i].is("where") && where == t.size()) where = i;
        else if (t[i].is("group") && i + 1 < t.size() && t[i + 1].is("by")) groupBy = i + 2;
        else if (t[i].is("having") && groupBy != t.size() && groupEnd == t.size()) groupEnd = i;
    }
    const bool distinct = t.size() > 1 && t[1].is("distinct");
    if (groupBy != t.size()) {
        Toks add{mk(Tk::Word, QStringLiteral("ORDER"), QStringLiteral(" ")), mk(Tk::Word, QStringLiteral("BY"), QStringLiteral(" "))};
        // The list is copied from GROUP BY up to HAVING and appended after it: "group by a having
        // count(*) > 1" gains "ORDER BY a". Collations added by collateTextCalls are copied along,
        // which is why that pass runs earlier.
        for (size_t i = groupBy; i < groupEnd; ++i) {
            Tok tok = t[i];
            if (i == groupBy) tok.ws = QStringLiteral(" ");
            add.push_back(tok);
        }
        t.insert(t.end(), add.begin(), add.end());
        return;
    }
    if (distinct) {
        if (from == t.size()) return;
        int items = 1;
        int d = 0;
        // Counts the items from the commas outside parentheses, so "distinct a, f(b, c)" has two
        // and ends in "ORDER BY 1, 2". A top-level "*" gives up, whether it means all columns,
        // whose number is not known here, or multiplies.
        for (size_t i = 2; i < from; ++i) {
            if (t[i].kind == Tk::LParen) ++d;
            else if (t[i].kind == Tk::RParen) --d;
            else if (d == 0 && t[i].kind == Tk::Comma) ++items;
            else if (d == 0 && t[i].op("*")) return;
        }
        QString list;
        for (int k = 1; k <= items; ++k) list += (k > 1 ? QStringLiteral(", ") : QString()) + QString::number(k);
        t.push_back(mk(Tk::Word, QStringLiteral("ORDER BY ") + list, QStringLiteral(" ")));
        return;
    }
    // One table, no aggregate: insertion order, so results are repeatable.
    if (from == t.size()) return;
    // Without GROUP BY an aggregate gathers the rows into one, and ordering by rowid has no use. A
    // call nested inside another expression of the list counts as well.
    static const char* aggregates[] = {"count", "sum", "min", "max", "avg", "total", "group_concat"};
    for (size_t i = 1; i < from; ++i) {
        for (const char* a : aggregates) {
            if (t[i].is(a) && i + 1 < t.size() && t[i + 1].kind == Tk::LParen) return;
        }
    }
    // Accepts one name, an optional AS and an optional alias, then the end or WHERE. In "from a
    // inner join b" the word "inner" passes for an alias, but "join" then stops it; a comma stops
    // it too. With several tables a plain rowid would be ambiguous.
    size_t k = from + 1;
    if (k >= t.size() || (t[k].kind != Tk::Word && t[k].kind != Tk::Ident)) return;
    ++k;
    if (k < t.size() && t[k].is("as")) ++k;
    if (k < t.size() && (t[k].kind == Tk::Word || t[k].kind == Tk::Ident) && !t[k].is("where")) ++k;
    if (k != t.size() && k != where) return;
    t.push_back(mk(Tk::Word, QStringLiteral("ORDER BY rowid"), QStringLiteral(" ")));
}

// Decides by the first one to three words. The caller has already removed closing semicolons, so a
// statement of semicolons alone also counts as empty.
StmtKind kindOf(const Toks& t)
{
    if (t.empty()) throw Error(err::SyntaxError, QStringLiteral("Boş sorgu."));
    const Tok& f = t[0];
    if (f.is("select")) return StmtKind::Select;
    if (f.is("insert")) return StmtKind::Insert;
    if (f.is("update")) return StmtKind::Update;
    if (f.is("delete")) return StmtKind::Delete;
    if (f.is("create") && t.size() > 1) {
        if (t[1].is("table")) return StmtKind::CreateTable;
        if (t[1].is("index") || (t[1].is("unique") && t.size() > 2 && t[2].is("index"))) return StmtKind::CreateIndex;
    }
    if (f.is("drop") && t.size() > 1) {
        if (t[1].is("table")) return StmtKind::DropTable;
        if (t[1].is("index")) return StmtKind::DropIndex;
    }
    // Handled like the other schema statements: tokenized and joined, with none of the query
    // passes.
    if (f.is("alter") && t.size() > 1 && t[1].is("table")) return StmtKind::Other;
    if (f.is("parameters")) unsupported(QStringLiteral("PARAMETERS"));
    if (f.is("transform")) unsupported(QStringLiteral("TRANSFORM"));
    throw Error(err::SyntaxError, QStringLiteral("Sorgu ifadesinde sözdizimi hatası: tanınmayan komut '%1'.").arg(f.text));
}

// A row id named in a select list ("rowid", "t.rowid") keeps that name as
// its result's name: SQLite would name it after the table's identity column
// (the hidden one, which a recordset does not show as a field).
bool isRowidWord(const Tok& t)
{
    // Quoted names are compared by their bare value, so [RowId] is recognised too; Tok::is would
    // match plain words only.
    const QString n = t.kind == Tk::Ident ? t.value : t.kind == Tk::Word ? t.text : QString();
    return n.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0
           || n.compare(QLatin1String("oid"), Qt::CaseInsensitive) == 0;
}

// "select rowid, a from t" becomes "select rowid AS "rowid", a from t", with the name spelled as
// in the query. Lists of sub-selects are handled too, through a stack of the depths at which a
// list is open.
void nameRowidColumns(Toks& t)
{
    // Paren depths at which a select list is open.
    std::vector<int> lists;
    int depth = 0;
    bool itemStart = false;
    for (size_t i = 0; i < t.size(); ++i) {
        // Taken before the depth changes: a token belongs to the list only at the list's own
        // level, so names within calls are not touched.
        const bool inList = !lists.empty() && lists.back() == depth;
        if (t[i].kind == Tk::LParen) { ++depth; itemStart = false; continue; }
        if (t[i].kind == Tk::RParen) {
            // Closes the list of a sub-select that ends without FROM.
            if (!lists.empty() && lists.back() == depth) lists.pop_back();
            --depth;
            itemStart = false;
            continue;
        }
        if (t[i].is("select")) {
            // A second SELECT at the same level, as in "select 1 union select rowid", replaces a
            // list that no FROM has closed.
            if (inList) lists.pop_back();
            lists.push_back(depth);
            itemStart = true;
            continue;
        }
        if (!inList) continue;
        if (t[i].is("from")) { lists.pop_back(); itemStart = false; continue; }
        // itemStart stays set, since the first item is still to come.
        if (itemStart && (t[i].is("distinct") || t[i].is("all"))) continue;
        if (t[i].kind == Tk::Comma) { itemStart = true; continue; }
        if (itemStart) {
            // [name .] rowid, then the item's end.
            size_t k = i;
            if (k + 2 < t.size() && t[k + 1].kind == Tk::Dot) k += 2;
            // The name has to be the whole item: "rowid as x" already has its own name, and "rowid
            // + 1" is an expression.
            const bool ends = k + 1 >= t.size() || t[k + 1].kind == Tk::Comma || t[k + 1].is("from");
            if (isRowidWord(t[k]) && ends) {
                const Tok& w = t[k];
                Toks alias{mk(Tk::Word, QStringLiteral("AS"), QStringLiteral(" ")),
                           mk(Tk::Ident, u'"' + (w.kind == Tk::Ident ? w.value : w.text) + u'"', QStringLiteral(" "))};
                alias[1].value = w.kind == Tk::Ident ? w.value : w.text;
                t.insert(t.begin() + qsizetype(k) + 1, alias.begin(), alias.end());
                // Lands on the alias just inserted, so the loop goes on with the token after it.
                i = k + 2;
            }
            itemStart = false;
        }
    }
}

// Runs the passes on one statement. The step order is part of the contract: calls are renamed
// before "+" is folded, "+" before "&", and the collations come after both, once the final
// function names are in place.
Rewritten rewriteUncached(QStringView jet, int flags, const DateColumnTest& isDate)
{
    Toks t = detail::tokenize(jet);
    while (!t.empty() && t.back().kind == Tk::Semicolon) t.pop_back();            // R2
    for (const Tok& tok : t) {
        if (tok.kind == Tk::Semicolon) throw Error(err::SyntaxError, QStringLiteral("Tek sorguda birden çok komut olamaz."));
    }
    Rewritten out;
    out.kind = kindOf(t);                                                          // R3
    // Schema statements skip the passes below; only quoting and outer blanks differ from the
    // input.
    if (out.kind != StmtKind::Select && out.kind != StmtKind::Insert && out.kind != StmtKind::Update
        && out.kind != StmtKind::Delete) {
        out.sql = detail::joinTokens(t).trimmed();                                 // R15: the schema code reads it
        return out;
    }
    // R4: constructs the shim does not take.
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].is("distinctrow")) unsupported(QStringLiteral("DISTINCTROW"));
        // Refused only right after SELECT or DISTINCT, so a column named top can still be used
        // elsewhere.
        if (t[i].is("top") && i > 0 && (t[i - 1].is("select") || t[i - 1].is("distinct"))) unsupported(QStringLiteral("TOP"));
        if (t[i].is("transform") || t[i].is("pivot")) unsupported(t[i].text.toUpper());
        // IN followed directly by a text names another database; a list or sub-query has a "("
        // there and passes.
        if (t[i].is("in") && i + 1 < t.size() && t[i + 1].kind == Tk::String) unsupported(QStringLiteral("IN 'dosya'"));
        if (out.kind == StmtKind::Select && t[i].is("into")) unsupported(QStringLiteral("SELECT … INTO"));
    }
    if (out.kind == StmtKind::Update) {
        for (size_t i = 0; i < t.size() && !t[i].is("set"); ++i) {
            if (t[i].is("join")) unsupported(QStringLiteral("UPDATE … JOIN"));
        }
    }
    // R5: DELETE * FROM / DELETE t.* FROM.
    if (out.kind == StmtKind::Delete && t.size() > 1 && !t[1].is("from")) {
        // Drops what stands between DELETE and FROM: "DELETE t.* FROM t" becomes "DELETE FROM t".
        // Without a FROM nothing is removed.
        size_t k = 1;
        while (k < t.size() && !t[k].is("from")) ++k;
        if (k < t.size()) t.erase(t.begin() + 1, t.begin() + qsizetype(k));
    }
    // R6, R7, R9.
    for (size_t i = 0; i < t.size(); ++i) {
        const bool call = i + 1 < t.size() && t[i + 1].kind == Tk::LParen;
        // After a dot the word is a column, so t.left or t.date must not be treated as a function.
        const bool qualified = i > 0 && t[i - 1].kind == Tk::Dot;
        if (qualified) continue;
        if (t[i].op("#")) unsupported(QStringLiteral("#tarih# sabiti; tarih CDate('gg.aa.yyyy') ile yazılmalı"));
        // Date() with empty parentheses is let through; one with arguments is refused.
        if (call && t[i].is("date") && (i + 2 >= t.size() || t[i + 2].kind != Tk::RParen))
            unsupported(QStringLiteral("Date(…) bağımsız değişkenle"));
        if (call && t[i].is("isnull")) {
            const size_t close = detail::matchParen(t, i + 1);
            if (close >= t.size()) unsupported(QStringLiteral("ISNULL("));
            // Jet's True is -1: where the result is a value (compared,
            // counted, selected) it is -1/0; as a bare condition SQLite's
            // own IS NULL keeps the index usable.
            const bool value = !isConditionStart(t, i) || (close + 1 < t.size() && continuesAsValue(t[close + 1]));
            Toks repl{mk(Tk::LParen, QStringLiteral("("), t[i].ws)};
            if (value) {
                repl.push_back(mk(Tk::Op, QStringLiteral("-")));
                repl.push_back(mk(Tk::LParen, QStringLiteral("(")));
            }
            for (size_t k = i + 1; k <= close; ++k) repl.push_back(t[k]);
            // The copied "(" of the call sits at index 3 after "(", "-", "(" and at index 1
            // otherwise; blanks between ISNULL and its parenthesis are dropped there.
            repl[value ? 3 : 1].ws.clear();
            repl.push_back(mk(Tk::Word, QStringLiteral("IS NULL"), QStringLiteral(" ")));
            repl.push_back(mk(Tk::RParen, QStringLiteral(")")));
            if (value) repl.push_back(mk(Tk::RParen, QStringLiteral(")")));
            // The loop goes on inside the replacement, so functions within the argument, as in
            // "isnull(left(x, 1))", are rewritten as well.
            t.erase(t.begin() + qsizetype(i), t.begin() + qsizetype(close) + 1);
            t.insert(t.begin() + qsizetype(i), repl.begin(), repl.end());
        } else if (call && t[i].is("left")) {
            // LEFT and RIGHT are join words in SQLite. "left join" does not come here, as no "("
            // follows it.
            t[i].text = QStringLiteral("jet_left");
            t[i + 1].ws.clear();
        } else if (call && t[i].is("right")) {
            t[i].text = QStringLiteral("jet_right");
            t[i + 1].ws.clear();
        } else if (!call && t[i].is("true")) {
            // The kind changes along with the text, so later passes take it for a number and not
            // for a column name.
            t[i].kind = Tk::Number;
            t[i].text = QStringLiteral("-1");
        } else if (!call && t[i].is("false")) {
            t[i].kind = Tk::Number;
            t[i].text = QStringLiteral("0");
        }
    }
    rewritePlus(t);
    rewriteConcat(t);                                                              // R8
    // Needs the jet_cat calls made just before: for a date column d, "d & 'x'" ends as
    // "jet_cat(jet_dtext(d), 'x')". Without a column test both date passes are skipped.
    if (isDate) wrapDateColumns(t, isDate);                                        // R11
    if (isDate) wrapDateLiterals(t, isDate);
    addCollations(t, out.kind);                                                    // R12
    collateTextCalls(t);
    if (out.kind == StmtKind::Select || out.kind == StmtKind::Insert) nameRowidColumns(t);
    if (out.kind == StmtKind::Select) appendOrderBy(t);                            // R13
    if ((flags & ShimOrIgnore) && (out.kind == StmtKind::Insert || out.kind == StmtKind::Update)) {   // R14
        // Goes right after INSERT or UPDATE. A conflict clause already written in the statement is
        // kept.
        if (t.size() > 1 && !t[1].is("or")) t.insert(t.begin() + 1, mk(Tk::Word, QStringLiteral("OR IGNORE"), QStringLiteral(" ")));
    }
    out.sql = detail::joinTokens(t).trimmed();
    return out;
}

}  // namespace

// Caches by flags and text. A call with a column test bypasses the cache, because its result also
// depends on that function, which cannot be part of the key.
Rewritten rewriteJetSql(QStringView jetSql, int flags, const DateColumnTest& isDate)
{
    if (isDate) return rewriteUncached(jetSql, flags, isDate);
    // One cache for each thread, so no lock is needed. A statement that throws is not stored and
    // fails again on the next call.
    thread_local QHash<QString, Rewritten> cache;
    // The separator keeps the digits of the flags from running into the statement's text.
    QString key = QString::number(flags) + u'\x1f';
    key += jetSql;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    Rewritten r = rewriteUncached(jetSql, flags, isDate);
    // Dropped as a whole once it holds more than 4000 entries, so it does not grow past 4001.
    // Results are returned by value and are not affected.
    if (cache.size() > 4000) cache.clear();
    cache.insert(std::move(key), r);
    return r;
}

// Replaces the "?" with the zero-based number index by count of them: "x IN (?)" with 0 and 3
// becomes "x IN (?,?,?)". Later parameters move up: the one that had index 1 now has index 3. If
// there is no such "?", the text comes back unchanged.
QString expandParameter(QStringView sql, int index, int count)
{
    // Walk the text, skipping literals, to the index-th "?".
    int seen = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Single and double quotes are the two forms the tokenizer writes for literals and names,
        // so a "?" inside either is not counted.
        if (c == u'\'' || c == u'"') {
            const QChar q = c;
            for (++i; i < sql.size(); ++i) {
                if (sql[i] == q) {
                    // A doubled quote is content; stopping at it would count a "?" later in the
                    // same literal as a parameter.
                    if (i + 1 < sql.size() && sql[i + 1] == q) { ++i; continue; }
                    break;
                }
            }
            continue;
        }
        if (c == u'?') {
            if (seen == index) {
                QString rep;
                if (count <= 0) rep = QStringLiteral("NULL");   // IN () matches nothing
                else {
                    for (int k = 0; k < count; ++k) rep += k ? QStringLiteral(",?") : QStringLiteral("?");
                }
                return sql.left(i).toString() + rep + sql.mid(i + 1).toString();
            }
            ++seen;
        }
    }
    return sql.toString();
}

}  // namespace db
