#pragma once
// Tokens of Jet SQL text, shared by the dialect shim and the DDL reader.

#include <QString>
#include <QStringView>
#include <vector>

namespace db::detail {

enum class Tk { Word, Number, String, Ident, Param, Op, LParen, RParen, Comma, Dot, Semicolon };

struct Tok {
    Tk kind;
    QString text;   // as written out (Ident already in "…", String in '…')
    QString ws;     // blanks before the token
    QString value;  // Ident/String: the unquoted content
    bool is(const char* word) const;   // Word, ASCII case-insensitive
    bool op(const char* o) const { return kind == Tk::Op && text == QLatin1String(o); }
};

// 3075 for an unterminated literal or bracket.
std::vector<Tok> tokenize(QStringView sql);
QString joinTokens(const std::vector<Tok>& toks, size_t from = 0, size_t to = size_t(-1));
// Index of the ")" matching the "(" at open; toks.size() when unmatched.
size_t matchParen(const std::vector<Tok>& toks, size_t open);

}  // namespace db::detail
