/*
 * Turns database failures into the Jet numbers callers branch on and the Turkish sentences users
 * read. A SQLite result code and message are first reduced to a number, then number, message and
 * file path together give the text, with the field, table or file concerned in brackets. Both that
 * text and an Error built without a description start from the same table of standard sentences,
 * so a new number needs its sentence there. SQLite's messages are matched by their English
 * wording, so the text rows and patterns depend on it. Nothing is kept between calls but constant
 * tables and compiled expressions.
 */
#include "platform/db/DbError.h"
#include "platform/db/Internal.h"
#include "platform/sys/HataNedeni.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

// An empty description is replaced by the standard one before what_ is built, so both carry the
// same text. what_ is stored as a member because what() hands out a pointer into it.
Error::Error(int number, QString description, int sqliteCode, QString sql)
    : number_(number), description_(std::move(description)), sqliteCode_(sqliteCode), sql_(std::move(sql))
{
    if (description_.isEmpty()) description_ = errorText(number_);
    // Error(3021) gives "3021: Geçerli kayıt yok." The description goes in last, so a percent sign
    // inside it is not taken for a marker.
    what_ = QStringLiteral("%1: %2").arg(number_).arg(description_).toStdString();
}

// Generic (3000) has no sentence here and comes back empty like an unknown number; describeFailure
// then puts in a general sentence.
QString errorText(int number)
{
    switch (number) {
    // This number, DiskOrNetwork and ReplacedElsewhere are declared in Internal.h, not in
    // DbError.h.
    case err::InvalidCall: return QStringLiteral("Geçersiz yordam çağrısı ya da bağımsız değişken.");
    case err::Overflow: return QStringLiteral("Taşma: değer alanın sınırlarının dışında.");
    case err::DiskFull: return QStringLiteral("Disk dolu.");
    case err::TableExists: return QStringLiteral("Tablo zaten var.");
    case err::NotAnIndex: return QStringLiteral("Bu tablonun böyle bir dizini yok.");
    case err::NoCurrentIndex: return QStringLiteral("Geçerli dizin yok.");
    case err::UpdateWithoutEdit: return QStringLiteral("Düzenleme başlatılmadan güncelleme istendi.");
    case err::NoCurrentRecord: return QStringLiteral("Geçerli kayıt yok.");
    case err::DuplicateKey: return QStringLiteral("Benzersiz dizinde yinelenen değer: kayıt eklenemedi ya da değiştirilemedi.");
    case err::FileNotFound: return QStringLiteral("Dosya bulunamadı.");
    case err::ReadOnly: return QStringLiteral("Nesne salt okunur; güncellenemez.");
    case err::NotValidPassword: return QStringLiteral("Geçerli bir parola değil.");
    case err::DiskOrNetwork: return QStringLiteral("Disk ya da ağ hatası: dosya okunamadı ya da yazılamadı.");
    case err::InvalidPath: return QStringLiteral("Geçerli bir yol değil.");
    case err::CannotOpen: return QStringLiteral("Dosya açılamadı.");
    case err::TooFewParameters: return QStringLiteral("Bilinmeyen alan adı: parametreler az.");
    case err::SyntaxError: return QStringLiteral("Sorgu ifadesinde sözdizimi hatası.");
    case err::TableNotFound: return QStringLiteral("Giriş tablosu ya da sorgusu bulunamadı.");
    case err::FieldTooSmall: return QStringLiteral("Alan, eklenmek istenen veri için çok küçük.");
    case err::RecordDeleted: return QStringLiteral("Kayıt silinmiş.");
    case err::FieldExists: return QStringLiteral("Alan birden fazla tanımlanamaz.");
    case err::RelatedRecordRequired: return QStringLiteral("İlişkili tabloda bir kayıt gerekli.");
    case err::DatabaseExists: return QStringLiteral("Veritabanı zaten var.");
    case err::RecordLocked: return QStringLiteral("Kayıt kilitli; güncellenemedi.");
    case err::ItemNotFound: return QStringLiteral("Öğe bu koleksiyonda bulunamadı.");
    case err::FieldInIndex: return QStringLiteral("Alan bir dizinin parçası; silinemez.");
    case err::IndexExists: return QStringLiteral("Dizin zaten var.");
    case err::RequiredIsNull: return QStringLiteral("Gerekli alan boş (Null) bırakılamaz.");
    case err::ZeroLengthNotAllowed: return QStringLiteral("Bu alana sıfır uzunluklu metin girilemez.");
    case err::UnrecognizedFormat: return QStringLiteral("Tanınmayan veritabanı biçimi: dosya bozuk ya da bir veritabanı değil.");
    case err::UnknownLayout: return QStringLiteral("Dosya bu programın tanımadığı bir biçimde; açılmadı.");
    case err::OpenedExclusively: return QStringLiteral("Veritabanı başka bir kullanıcı tarafından kullanılıyor.");
    case err::ReplacedElsewhere: return QStringLiteral("Veriler başka bir program tarafından değiştirildi.");
    case err::ConversionError: return QStringLiteral("Veri türü dönüştürme hatası.");
    case err::TypeMismatchInCriteria: return QStringLiteral("Ölçüt ifadesinde veri türü uyuşmazlığı.");
    default: return {};
    }
}

int jetNumberFor(int code, const QString& message)
{
    // A number carried by our own constraint and function names wins:
    // "CHECK constraint failed: jet3163_G_Adi", "jet3464: …".
    static const QRegularExpression own(QStringLiteral("\\bjet(\\d+)[_:]"));
    const auto m = own.match(message);
    if (m.hasMatch()) return m.captured(1).toInt();

    // A row without text matches on the code alone; one with text also needs that text in the
    // message, since SQLITE_ERROR by itself covers many different failures.
    struct Row { int code; const char* text; int number; };
    // Extended codes first, then primary codes; text rows refine SQLITE_ERROR.
    static const Row rows[] = {
        {SQLITE_CONSTRAINT_UNIQUE, nullptr, err::DuplicateKey},
        {SQLITE_CONSTRAINT_PRIMARYKEY, nullptr, err::DuplicateKey},
        {SQLITE_CONSTRAINT_NOTNULL, nullptr, err::RequiredIsNull},
        {SQLITE_CONSTRAINT_FOREIGNKEY, nullptr, err::RelatedRecordRequired},
        {SQLITE_CONSTRAINT_CHECK, nullptr, err::ConversionError},
        {SQLITE_BUSY, nullptr, err::RecordLocked},
        {SQLITE_LOCKED, nullptr, err::RecordLocked},
        {SQLITE_FULL, nullptr, err::DiskFull},
        {SQLITE_IOERR, nullptr, err::DiskOrNetwork},
        {SQLITE_NOTADB, nullptr, err::UnrecognizedFormat},
        {SQLITE_CORRUPT, nullptr, err::UnrecognizedFormat},
        // A file that is there and cannot be opened is not a missing one: most
        // often it is another user's (describeFailure names the owner).
        {SQLITE_CANTOPEN, nullptr, err::CannotOpen},
        {SQLITE_READONLY, nullptr, err::ReadOnly},
        {SQLITE_ERROR, "no such table", err::TableNotFound},
        {SQLITE_ERROR, "no such column", err::TooFewParameters},
        {SQLITE_ERROR, "syntax error", err::SyntaxError},
        {SQLITE_ERROR, "no such function", err::SyntaxError},
        {SQLITE_ERROR, "wrong number of arguments", err::SyntaxError},
        {SQLITE_ERROR, "incomplete input", err::SyntaxError},
        {SQLITE_ERROR, "unrecognized token", err::SyntaxError},
        {SQLITE_ERROR, "ambiguous column name", err::SyntaxError},
        {SQLITE_ERROR, "already exists", err::TableExists},
        {SQLITE_ERROR, "duplicate column name", err::FieldExists},
    };
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    const int primary = code & 0xff;
    for (const Row& r : rows) {
        // A row with a primary code takes its extended codes too: SQLITE_IOERR_READ (266) has
        // primary 10 and so matches SQLITE_IOERR. A row with an extended code (above 0xff) matches
        // only that exact code, which keeps the constraint kinds apart.
        if (r.text) {
            if (primary == r.code && message.contains(QLatin1String(r.text), Qt::CaseInsensitive)) return r.number;
        } else if (code == r.code || (r.code <= 0xff && primary == r.code)) {
            return r.number;
        }
    }
    // Reached, for example, by a bare SQLITE_CONSTRAINT, or by SQLITE_ERROR with a message none of
    // the text rows knows.
    return err::Generic;
}

namespace {

// "Oda.ODA_Bina_No, Oda.ODA_Kat_No" → "ODA_Bina_No, ODA_Kat_No".
QString fieldList(const QString& qualified)
{
    QStringList out;
    for (const QString& part : qualified.split(u',', Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        // Without a dot lastIndexOf gives -1, so mid(0) keeps the whole name.
        out << p.mid(p.lastIndexOf(u'.') + 1);
    }
    return out.join(QStringLiteral(", "));
}

// Strips one pair of equal quotes around the whole name; a quote on one side only stays. The size
// test keeps front() and back() off an empty string and a lone quote from counting as a pair.
QString unquoted(QString name)
{
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'' || name.front() == u'`') && name.back() == name.front())
        name = name.mid(1, name.size() - 2);
    return name;
}

}  // namespace

// The number chooses the sentence, the message only the detail after it. The most specific source
// wins: the layer's own jet names, then SQLite's wording, then what bars access to the file, then
// its path.
QString describeFailure(int number, const QString& msg, const QString& file)
{
    QString text = errorText(number);
    if (text.isEmpty()) text = QStringLiteral("Beklenmeyen veritabanı hatası.");
    // An empty detail leaves the sentence without brackets. Both values go into one arg() call, so
    // a "%1" in a file or field name stays as it is.
    auto with = [&](const char* label, const QString& what) {
        return what.isEmpty() ? text : text + QStringLiteral(" (%1: %2)").arg(QString::fromUtf8(label), what);
    };
    // Our own constraint and function names: "CHECK constraint failed:
    // jet3163_ODA_Bina_No" names the field, "jet5: …" carries a Turkish text.
    static const QRegularExpression ownField(QStringLiteral("\\bjet\\d+_(.+?)\\s*$"));
    static const QRegularExpression ownText(QStringLiteral("\\bjet\\d+:\\s*(.+)$"));
    // With 3163 and "jet3163_ODA_Bina_No" the result ends in "(Alan: ODA_Bina_No)". The underscore
    // right after the digits marks a field name, a colon there marks a ready text.
    if (const auto m = ownField.match(msg); m.hasMatch()) return with("Alan", unquoted(m.captured(1)));
    if (const auto m = ownText.match(msg); m.hasMatch()) return text + QStringLiteral(" (%1)").arg(m.captured(1).trimmed());

    // `fields` says the captured names may carry a table prefix, which fieldList removes.
    struct Pattern { const char* re; const char* label; bool fields; };
    static const Pattern patterns[] = {
        {"(?:NOT NULL|UNIQUE) constraint failed: (.+)$", "Alan", true},
        {"no such table: (?:main\\.)?(.+)$", "Tablo", false},
        {"no such column: (\\S+)", "Alan", true},
        {"duplicate column name: (\\S+)", "Alan", false},
        {"(?:table|index|view) (\\S+) already exists", "Ad", false},
        {"no such function: (\\S+)", "İşlev", false},
        {"wrong number of arguments to function (\\w+)", "İşlev", false},
    };
    for (const Pattern& p : patterns) {
        const QRegularExpression re(QString::fromLatin1(p.re), QRegularExpression::CaseInsensitiveOption);
        const auto m = re.match(msg);
        if (!m.hasMatch()) continue;
        // "UNIQUE constraint failed: Oda.ODA_Bina_No, Oda.ODA_Kat_No" ends as "(Alan: ODA_Bina_No,
        // ODA_Kat_No)".
        const QString what = unquoted(m.captured(1));
        return with(p.label, p.fields ? fieldList(what) : what);
    }
    // A known obstacle replaces the standard sentence entirely; when there is none, the switch
    // below still names the file.
    if (number == err::CannotOpen)
        if (const QString engel = sys::erisimEngeli(file); !engel.isEmpty()) return engel;
    // Only failures that concern the file as a whole name its path; others, such as a locked
    // record or a syntax error, keep the plain sentence.
    switch (number) {
    case err::UnrecognizedFormat: case err::FileNotFound: case err::ReadOnly: case err::DiskFull: case err::CannotOpen:
    case err::DiskOrNetwork: case err::InvalidPath: case err::Generic:
        return with("Dosya", file);
    default:
        return text;
    }
}

}  // namespace db
