#include "core/sql/SqlTranslator.h"

#include "core/sql/SqlFunctions.h"

#include <QHash>
#include <vector>

namespace {

enum class Kind { Space, String, Ident, Word, Number, Punct };

struct Token {
    Kind kind;
    QString text;
    qsizetype from = 0; // where it stands in the statement as written
    qsizetype to = 0;
};

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Splits the statement into tokens whose texts, put together, give the statement back. A
// quoted text is one token however much it holds; bracketed names become double-quoted.
std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto closeQuoted = [&](QChar quote) {
        // From the opening quote to its partner; a doubled quote stands for itself.
        qsizetype j = i + 1;
        while (j < n) {
            if (s[j] == quote) {
                if (j + 1 < n && s[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n) {
        const QChar c = s[i];
        qsizetype j = i + 1;
        Kind kind = Kind::Punct;
        if (c.isSpace()) {
            while (j < n && s[j].isSpace())
                ++j;
            kind = Kind::Space;
        } else if (c == QLatin1Char('-') && j < n && s[j] == QLatin1Char('-')) {
            while (j < n && s[j] != QLatin1Char('\n'))
                ++j;
            kind = Kind::Space;
        } else if (c == QLatin1Char('/') && j < n && s[j] == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), j + 1);
            j = end < 0 ? n : end + 2;
            kind = Kind::Space;
        } else if (c == QLatin1Char('\'')) {
            j = closeQuoted(c);
            kind = Kind::String;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
            j = closeQuoted(c);
            kind = Kind::Ident;
        } else if (c == QLatin1Char('[')) {
            const qsizetype end = s.indexOf(QLatin1Char(']'), j);
            if (end >= 0) {
                QString name = s.mid(j, end - j);
                name.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out.push_back(
                    {Kind::Ident, QLatin1Char('"') + name + QLatin1Char('"'), i, end + 1});
                i = end + 1;
                continue;
            }
        } else if (isWordStart(c)) {
            while (j < n && isWordChar(s[j]))
                ++j;
            kind = Kind::Word;
        } else if ((c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!') ||
                    c == QLatin1Char('=')) &&
                   j < n &&
                   (s[j] == QLatin1Char('=') ||
                    (c == QLatin1Char('<') && s[j] == QLatin1Char('>')))) {
            ++j; // <= >= <> != ==
        } else if (c.isDigit() || (c == QLatin1Char('.') && j < n && s[j].isDigit())) {
            while (j < n && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('.')))
                ++j;
            kind = Kind::Number;
        }
        out.push_back({kind, s.mid(i, j - i), i, j});
        i = j;
    }
    return out;
}

bool is(const Token& t, const char* word) {
    return t.kind == Kind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isPunct(const Token& t, char c) {
    return t.kind == Kind::Punct && t.text.size() == 1 && t.text[0] == QLatin1Char(c);
}

bool isComparison(const Token& t) {
    if (t.kind != Kind::Punct)
        return false;
    static const QStringList ops = {
        QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("<="),
        QStringLiteral(">="), QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("==")};
    return ops.contains(t.text);
}

// '12': a quoted literal of plain digits, short enough to be a whole number.
bool isQuotedDigits(const Token& t) {
    if (t.kind != Kind::String || t.text.size() < 3 || t.text.size() > 17 ||
        !t.text.endsWith(QLatin1Char('\'')))
        return false;
    for (qsizetype i = 1; i + 1 < t.text.size(); ++i)
        if (!t.text[i].isDigit() || t.text[i].unicode() > '9')
            return false;
    return true;
}

enum class Fn { None, Year, Month, CDbl, CLng, CDate, Other };

Fn functionOf(const Token& t) {
    if (t.kind != Kind::Word)
        return Fn::None;
    if (is(t, "Year"))
        return Fn::Year;
    if (is(t, "Month"))
        return Fn::Month;
    if (is(t, "CDbl"))
        return Fn::CDbl;
    if (is(t, "CLng"))
        return Fn::CLng;
    if (is(t, "CDate"))
        return Fn::CDate;
    if (is(t, "Instr") || is(t, "Date"))
        return Fn::Other;
    return Fn::None;
}

class Rewriter {
public:
    Rewriter(const QString& statement, const std::vector<Token>& tokens)
        : source(statement), t(tokens) {}

    QString run() {
        const auto n = qsizetype(t.size());
        const qsizetype into = selectInto();
        if (into < 0) {
            putStatement(0, n);
        } else {
            // SELECT cols INTO name FROM ... creates the table from the rows of the rest; like
            // the old engine it fails when a table of that name exists.
            const qsizetype name = nextSolid(into + 1, n);
            out += QLatin1String("CREATE TABLE ") + t[size_t(name)].text + QLatin1String(" AS ");
            putStatement(0, into);
            put(name + 1, n, false);
        }
        return out;
    }

private:
    const QString& source;
    const std::vector<Token>& t;
    QString out;

    // A query's result columns are written one by one, so that each can keep its name.
    void putStatement(qsizetype b, qsizetype e) {
        const qsizetype first = nextSolid(b, e);
        if (first >= e || !is(at(first), "SELECT")) {
            put(b, e, false);
            return;
        }
        qsizetype listB = first + 1;
        const qsizetype quantifier = nextSolid(listB, e);
        if (quantifier < e && (is(at(quantifier), "DISTINCT") || is(at(quantifier), "ALL")))
            listB = quantifier + 1;
        const qsizetype listE = endOfSelectList(listB, e);
        put(b, listB, false);
        qsizetype itemB = listB;
        int depth = 0;
        for (qsizetype i = listB; i <= listE; ++i) {
            if (i == listE || (depth == 0 && isPunct(at(i), ','))) {
                putColumn(itemB, i);
                if (i < listE)
                    out += at(i).text;
                itemB = i + 1;
            } else if (isPunct(at(i), '(')) {
                ++depth;
            } else if (isPunct(at(i), ')')) {
                --depth;
            }
        }
        put(listE, e, false);
    }

    // Where the result columns of the SELECT whose list starts at b end.
    qsizetype endOfSelectList(qsizetype b, qsizetype e) const {
        static const char* const ends[] = {"FROM",   "INTO",      "WHERE", "GROUP",
                                           "HAVING", "ORDER",     "LIMIT", "UNION",
                                           "EXCEPT", "INTERSECT", "WINDOW"};
        int depth = 0;
        for (qsizetype i = b; i < e; ++i) {
            if (isPunct(at(i), '('))
                ++depth;
            else if (isPunct(at(i), ')'))
                --depth;
            else if (depth == 0 && isPunct(at(i), ';'))
                return i;
            else if (depth == 0 && at(i).kind == Kind::Word)
                for (const char* word : ends)
                    if (is(at(i), word))
                        return i;
        }
        return e;
    }

    // One result column. SQLite names an expression without an alias by the text it runs,
    // which after the rewrite is no longer the text written ("CAST(belvix_serialday(...) AS
    // NUMERIC)" for "CDbl(CDate(...))"): such a column gets the written text as its alias.
    void putColumn(qsizetype b, qsizetype e) {
        const qsizetype first = nextSolid(b, e);
        qsizetype last = e - 1;
        while (last >= first && at(last).kind == Kind::Space)
            --last;
        if (first > last) {
            put(b, e, false);
            return;
        }
        const qsizetype start = out.size();
        put(b, last + 1, false);
        const bool changed = QStringView(out).mid(start) !=
                             QStringView(source).mid(at(b).from, at(last).to - at(b).from);
        if (changed && !isPlainName(first, last) && !hasAlias(first, last)) {
            QString written = source.mid(at(first).from, at(last).to - at(first).from);
            written.replace(QLatin1Char('"'), QLatin1String("\"\""));
            out += QLatin1String(" AS \"") + written + QLatin1Char('"');
        }
        put(last + 1, e, false);
    }

    // A column, a qualified column or a star: SQLite names it without the brackets already.
    bool isPlainName(qsizetype first, qsizetype last) const {
        for (qsizetype i = first; i <= last; ++i) {
            const Token& k = at(i);
            if (k.kind != Kind::Space && k.kind != Kind::Word && k.kind != Kind::Ident &&
                !isPunct(k, '.') && !isPunct(k, '*'))
                return false;
        }
        return true;
    }

    // Whether the column ends in a name of its own ("expr AS name", "expr name"). In doubt
    // the answer is yes: a second alias would make the statement fail.
    bool hasAlias(qsizetype first, qsizetype last) const {
        const Token& l = at(last);
        if (l.kind != Kind::Word && l.kind != Kind::Ident && l.kind != Kind::String)
            return false;
        qsizetype p = last - 1;
        while (p >= first && at(p).kind == Kind::Space)
            --p;
        if (p < first)
            return false;
        // After an operator the last word is an operand; after ")" or a word it is a name.
        return at(p).kind != Kind::Punct || isPunct(at(p), ')') || isPunct(at(p), '.');
    }

    const Token& at(qsizetype i) const { return t[size_t(i)]; }

    qsizetype nextSolid(qsizetype i, qsizetype end) const {
        while (i < end && at(i).kind == Kind::Space)
            ++i;
        return i;
    }

    // The closing parenthesis that belongs to the one at `open`, or `end` when missing.
    qsizetype matching(qsizetype open, qsizetype end) const {
        int depth = 0;
        for (qsizetype i = open; i < end; ++i) {
            if (isPunct(at(i), '('))
                ++depth;
            else if (isPunct(at(i), ')') && --depth == 0)
                return i;
        }
        return end;
    }

    // The INTO of a "SELECT ... INTO name FROM" statement, -1 for any other statement.
    qsizetype selectInto() const {
        const auto n = qsizetype(t.size());
        const qsizetype first = nextSolid(0, n);
        if (first >= n || !is(at(first), "SELECT"))
            return -1;
        int depth = 0;
        for (qsizetype i = first + 1; i < n; ++i) {
            if (isPunct(at(i), '('))
                ++depth;
            else if (isPunct(at(i), ')'))
                --depth;
            else if (depth == 0 && is(at(i), "FROM"))
                return -1;
            else if (depth == 0 && is(at(i), "INTO")) {
                const qsizetype name = nextSolid(i + 1, n);
                if (name < n && (at(name).kind == Kind::Word || at(name).kind == Kind::Ident))
                    return i;
                return -1;
            }
        }
        return -1;
    }

    void put(qsizetype b, qsizetype e, bool insideFunction) {
        for (qsizetype i = b; i < e;) {
            const Token& k = at(i);
            if (k.kind == Kind::Word) {
                const qsizetype next = nextSolid(i + 1, e);
                const Fn fn = functionOf(k);
                if (fn != Fn::None && next < e && isPunct(at(next), '(')) {
                    const qsizetype close = matching(next, e);
                    if (close < e) {
                        i = emitCall(fn, k.text, next + 1, close, e, insideFunction);
                        continue;
                    }
                }
                // A quoted LIKE pattern means the text itself: no character is a wildcard.
                if (is(k, "NOT") && next < e && is(at(next), "LIKE")) {
                    const qsizetype pattern = nextSolid(next + 1, e);
                    if (pattern < e && at(pattern).kind == Kind::String) {
                        out += QLatin1String("<>");
                        i = next + 1;
                        continue;
                    }
                }
                if (is(k, "LIKE") && next < e && at(next).kind == Kind::String) {
                    out += QLatin1Char('=');
                    ++i;
                    continue;
                }
            }
            out += k.text;
            ++i;
        }
    }

    // Year, Month and CLng give whole numbers, CDbl a number. Outside another function
    // they get the type affinity of a numeric column through CAST, so that a comparison with
    // a quoted literal, "month(...) > '9'", converts the literal and compares numerically.
    // The common case, a comparison with digits right after the call, is written as the
    // comparison of two numbers instead: "month(...) > 9" (the same meaning, and the
    // engine need not convert the literal again for every row).
    // Returns the index of the first token after what it wrote.
    qsizetype emitCall(Fn fn, const QString& name, qsizetype argB, qsizetype argE, qsizetype e,
                       bool insideFunction) {
        const char* castTo = nullptr;
        if (fn == Fn::Year || fn == Fn::Month || fn == Fn::CLng)
            castTo = " AS INTEGER)";
        else if (fn == Fn::CDbl)
            castTo = " AS NUMERIC)";
        qsizetype op = -1, literal = -1;
        if (castTo) {
            op = nextSolid(argE + 1, e);
            literal = op < e ? nextSolid(op + 1, e) : e;
            if (op >= e || !isComparison(at(op)) || literal >= e ||
                !(isQuotedDigits(at(literal)) || at(literal).kind == Kind::Number))
                op = literal = -1;
        }
        const bool wrap = castTo && !insideFunction && literal < 0;
        if (wrap)
            out += QLatin1String("CAST(");

        // Year(CDate(x)), Month(CDate(x)) and CDbl(CDate(x)) become one call each: Year and
        // Month read a date text themselves, and CDbl of a date is its serial day.
        bool shortcut = false;
        const qsizetype a = nextSolid(argB, argE);
        if ((fn == Fn::Year || fn == Fn::Month || fn == Fn::CDbl) && a < argE &&
            functionOf(at(a)) == Fn::CDate) {
            const qsizetype open = nextSolid(a + 1, argE);
            if (open < argE && isPunct(at(open), '(')) {
                const qsizetype close = matching(open, argE);
                if (close < argE && nextSolid(close + 1, argE) == argE) {
                    out += fn == Fn::CDbl ? QString::fromLatin1(SqlFunctions::kSerialDayFunction)
                                          : name;
                    out += QLatin1Char('(');
                    put(open + 1, close, true);
                    out += QLatin1Char(')');
                    shortcut = true;
                }
            }
        }
        if (!shortcut) {
            out += name;
            out += QLatin1Char('(');
            put(argB, argE, true);
            out += QLatin1Char(')');
        }
        if (wrap)
            out += QLatin1String(castTo);
        if (literal < 0)
            return argE + 1;
        for (qsizetype i = argE + 1; i < literal; ++i)
            out += at(i).text;
        const QString& lit = at(literal).text;
        out += at(literal).kind == Kind::String ? lit.mid(1, lit.size() - 2) : lit;
        return literal + 1;
    }
};

} // namespace

QString SqlTranslator::refusal(const QString& statement) {
    // Nothing can nest deeper than the number of its opening parentheses.
    if (statement.count(QLatin1Char('(')) <= kMaxNesting)
        return QString();
    int depth = 0;
    for (const Token& t : tokenize(statement)) {
        if (isPunct(t, '(') && ++depth > kMaxNesting)
            return QStringLiteral("Die SQL-Anweisung ist zu tief verschachtelt (mehr als %1 "
                                  "Klammerebenen).")
                .arg(kMaxNesting);
        if (isPunct(t, ')') && depth > 0)
            --depth;
    }
    return QString();
}

QByteArray SqlTranslator::translate(const QString& statement) {
    if (!refusal(statement).isEmpty())
        return QByteArray();
    const std::vector<Token> tokens = tokenize(statement);
    return Rewriter(statement, tokens).run().toUtf8();
}

QByteArray SqlTranslator::translateCached(const QString& statement) {
    // One thread only; the cache is bounded by starting over when it grows large (statements
    // with pasted values are each used once).
    static QHash<QString, QByteArray> cache;
    if (const auto it = cache.constFind(statement); it != cache.constEnd())
        return it.value();
    if (cache.size() >= 256)
        cache.clear();
    QByteArray translated = translate(statement);
    cache.insert(statement, translated);
    return translated;
}
