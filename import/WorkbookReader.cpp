/*
 * Opens a student workbook, binary or zipped XML, and turns the cells of its first worksheet into
 * trimmed text addressed by 1-based row and column. WorkbookAc looks at the leading bytes, picks a
 * reader and hands it back only after its oku has succeeded, so a caller gets a filled reader or
 * null with an error number. Both readers convert each cell to text and pass it to koy, which
 * fills the map that hucre later looks up. Numbers and dates go through shared formatting, so the
 * same value reads alike from either kind of file.
 */
#include "import/WorkbookReader.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QVector>
#include <QXmlStreamReader>

#include <freexl.h>
#include <zip.h>

#include <cmath>

namespace aktarim {

namespace {

// Packs row and column into one map key, the row in the upper 32 bits: row 2, column 3 gives 2 *
// 2^32 + 3 = 8589934595. Two different cells can therefore not share a key.
quint64 anahtar(int satir, int kolon) { return (quint64(quint32(satir)) << 32) | quint32(kolon); }

// A workbook part larger than this unpacked is not a student list (a sheet
// of 10,000 students in 40 columns is some 25 MB); refusing it keeps a
// crafted archive from filling the memory and holding the screen for
// minutes.
constexpr zip_uint64_t kEnBuyukParca = 64ull * 1024 * 1024;
// Nor is a part that unpacks to more than this many times its packed size
// (a sheet packs some 5 to 20 times, the most repetitive ones 50), once it
// is larger than the small parts of any workbook.
constexpr zip_uint64_t kEnBuyukOran = 100;
// Parts up to this size skip the ratio test, since a small, very repetitive part can pack far
// better than 100 to 1 without costing much memory.
constexpr zip_uint64_t kOranSiniriBuyuklugu = 4ull * 1024 * 1024;

// ---- the binary workbooks, through FreeXL ----------------------------------

class XlsOkuyucu : public WorkbookReader {
public:
    // Walks the whole used rectangle of the sheet and stores each cell as text. False means the
    // file could not be opened, is password protected or has no readable first sheet; a single
    // unreadable cell does not fail the load.
    bool oku(const QString& yol)
    {
        const void* h = nullptr;
        const QByteArray ad = QFile::encodeName(yol);
        const int rc = freexl_open(ad.constData(), &h);
        // FreeXL wants its handle closed even after a failed open.
        struct Kapat {
            // Holds its own copy of the handle taken after the open, so every return below closes
            // it exactly once.
            const void* h;
            ~Kapat() { if (h) freexl_close(h); }
        } kapat{h};
        if (rc != FREEXL_OK || !h) return false;
        // A password-protected book still opens, but its cell contents are scrambled, so it is
        // turned away before any cell is read.
        unsigned int sifre = 0;
        if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &sifre) == FREEXL_OK && sifre == FREEXL_BIFF_OBFUSCATED)
            return false;
        if (freexl_select_active_worksheet(h, 0) != FREEXL_OK) return false;
        unsigned int satirlar = 0;
        unsigned short kolonlar = 0;
        if (freexl_worksheet_dimensions(h, &satirlar, &kolonlar) != FREEXL_OK) return false;
        for (unsigned int r = 0; r < satirlar; ++r) {
            for (unsigned short c = 0; c < kolonlar; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;  // unreadable: stays empty
                // FreeXL counts rows and columns from 0, the cell map from 1 as worksheets do: r =
                // 0, c = 2 is stored as row 1, column 3.
                koy(int(r) + 1, int(c) + 1, metin(v));
            }
        }
        return true;
    }

private:
    static QString metin(const FreeXL_CellValue& v)
    {
        switch (v.type) {
        case FREEXL_CELL_INT:
            return QString::number(v.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return SayiMetni(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
            return QString::fromUtf8(v.value.text_value);
        case FREEXL_CELL_DATE: {
            // FreeXL delivers dates as ISO text. They are rewritten day first to match what
            // TarihSeriMetni produces for the zipped workbooks; text that does not parse becomes
            // an empty cell.
            const QDate d = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
            return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        }
        case FREEXL_CELL_DATETIME: {
            const QDateTime t =
                QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!t.isValid()) return {};
            // Midnight is taken to mean that the cell holds a plain date, so 2010-05-03 00:00:00
            // becomes 03.05.2010 with no time behind it.
            return t.time() == QTime(0, 0) ? t.date().toString(QStringLiteral("dd.MM.yyyy"))
                                           : t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        case FREEXL_CELL_TIME:
            return QString::fromLatin1(v.value.text_value);
        default:
            return {};
        }
    }
};

// ---- the zipped XML workbooks ----------------------------------------------

class Arsiv {
public:
    // Opens the archive read-only. A failure is not reported here but leaves the handle null,
    // which acik, var and oku each test.
    explicit Arsiv(const QString& yol)
    {
        int hata = 0;
        z_ = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    }
    ~Arsiv()
    {
        // Discard rather than close: it frees the archive without trying to write anything back to
        // the user's file.
        if (z_) zip_discard(z_);
    }
    bool acik() const { return z_ != nullptr; }
    // Part names are matched without regard to case, here and in oku, so a part that var finds is
    // also the one oku reads.
    bool var(const QString& ad) const { return z_ && zip_name_locate(z_, ad.toUtf8().constData(), ZIP_FL_NOCASE) >= 0; }
    // The entry's bytes; empty when missing or unreadable.
    QByteArray oku(const QString& ad) const
    {
        if (!z_) return {};
        const zip_int64_t i = zip_name_locate(z_, ad.toUtf8().constData(), ZIP_FL_NOCASE);
        if (i < 0) return {};
        zip_stat_t st;
        // The unpacked size must be known before reading, because it decides both the limits below
        // and the size of the buffer.
        if (zip_stat_index(z_, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return {};
        // Dividing the unpacked size, instead of multiplying the packed one, cannot overflow. A
        // part of 10,485,760 bytes gives 104,857 and is refused when it packs to fewer bytes than
        // that.
        const bool oranFazla = st.size > kOranSiniriBuyuklugu && (st.valid & ZIP_STAT_COMP_SIZE)
            && st.size / kEnBuyukOran > st.comp_size;
        if (st.size > kEnBuyukParca || oranFazla) {
            // Only the first refusal is kept, for the message. The caller gets empty bytes, the
            // same as for a missing part, so it must look at buyukParca to tell the two apart.
            if (buyukParca_.isEmpty()) {
                buyukParca_ = ad;
                buyukParcaBoyu_ = st.size;
            }
            return {};
        }
        zip_file_t* f = zip_fopen_index(z_, zip_uint64_t(i), 0);
        if (!f) return {};
        // The buffer may start uninitialized because it is handed out only when the read filled it
        // completely; a short read or an error returns empty bytes instead.
        QByteArray out(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, out.data(), st.size);
        zip_fclose(f);
        return n == zip_int64_t(st.size) ? out : QByteArray();
    }

    // The first part refused for its unpacked size, and that size.
    const QString& buyukParca() const { return buyukParca_; }
    zip_uint64_t buyukParcaBoyu() const { return buyukParcaBoyu_; }

private:
    zip_t* z_ = nullptr;
    mutable QString buyukParca_;
    mutable zip_uint64_t buyukParcaBoyu_ = 0;
};

// A relationship target is relative to the folder of the part that names it,
// or absolute from the package root.
QString hedefYolu(const QString& klasor, const QString& hedef)
{
    // With the folder "xl/", "worksheets/sheet2.xml" becomes "xl/worksheets/sheet2.xml" and
    // "/xl/styles.xml" becomes "xl/styles.xml". Archive entry names carry no leading slash, which
    // is why an absolute target loses its own.
    QString yol = hedef.startsWith(QLatin1Char('/')) ? hedef.mid(1) : klasor + hedef;
    QStringList parcalar;
    for (const QString& p : yol.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String("..")) {
            // A ".." at the package root has nothing to remove and is dropped.
            if (!parcalar.isEmpty()) parcalar.removeLast();
        } else if (p != QLatin1String(".")) {
            parcalar << p;
        }
    }
    return parcalar.join(QLatin1Char('/'));
}

// The text of an element with mixed runs: every <t> inside it, phonetic
// guides (<rPh>) left out. The reader stands on the start element and ends on
// its end element.
QString runMetni(QXmlStreamReader& x)
{
    // The starting element's name is remembered so that one function serves both the shared
    // strings (si) and the inline ones (is).
    const QString son = x.name().toString();
    QString metin;
    int fonetik = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            // A string with mixed formatting is split over several runs, which are joined here
            // with nothing between them. readElementText also consumes the closing tag of t, so
            // the end-element branch does not see it.
            if (x.name() == QLatin1String("rPh")) ++fonetik;
            else if (x.name() == QLatin1String("t") && fonetik == 0) metin += x.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("rPh")) --fonetik;
            else if (x.name() == son) break;
        }
    }
    return metin;
}

// "AB12" -> column 28, row 12; false when it is not a cell reference.
bool hucreAdresi(QStringView ref, int& satir, int& kolon)
{
    int i = 0, k = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        // Column letters are digits in base 26 with A = 1 and no zero: for "AB", 1 * 26 + 2 = 28.
        // The limit of 16384 below is column XFD, the last one of a worksheet.
        k = k * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    if (i == 0 || i == ref.size() || k > 16384) return false;
    bool ok = false;
    const int s = ref.mid(i).toInt(&ok);
    if (!ok || s < 1) return false;
    // The outputs are written only on success, so a failed parse leaves the caller's values as
    // they were.
    satir = s;
    kolon = k;
    return true;
}

// Follows the package from xl/workbook.xml through its relationships to the first sheet, and loads
// the shared strings and styles before the sheet because the cells refer to them by index.
class XlsxOkuyucu : public WorkbookReader {
public:
    // Set when a part was refused for its size: the Turkish sentence.
    QString neden;

    bool oku(const QString& yol)
    {
        Arsiv a(yol);
        const bool okundu = oku(a);
        if (!a.buyukParca().isEmpty())
            neden = QStringLiteral("'%1' dosyası okunmadı: içindeki '%2' bölümü açılınca %3 MB tutuyor; bir öğrenci "
                                   "listesi bu kadar büyük olmaz, dosya bozuk ya da başka bir amaçla hazırlanmış olabilir.")
                        .arg(QFileInfo(yol).fileName(), a.buyukParca())
                        .arg(double(a.buyukParcaBoyu()) / (1024.0 * 1024.0), 0, 'f', 0);
        // A size refusal fails the whole load even if the parsing itself went through, so no list
        // with silently missing cells reaches the import.
        return okundu && neden.isEmpty();
    }

private:
    bool oku(const Arsiv& a)
    {
        if (!a.acik() || !a.var(QStringLiteral("xl/workbook.xml"))) return false;
        // Encrypted workbooks are not zip archives, so anything here is plain.
        QString sayfaKimligi;
        // Decides which day the date serials count from, and so has to be known before the sheet's
        // cells are turned into text.
        bool tarih1904 = false;
        {
            QXmlStreamReader x(a.oku(QStringLiteral("xl/workbook.xml")));
            while (!x.atEnd() && x.readNext() != QXmlStreamReader::Invalid) {
                if (!x.isStartElement()) continue;
                if (x.name() == QLatin1String("workbookPr")) {
                    const QString v = x.attributes().value(QLatin1String("date1904")).toString().toLower();
                    tarih1904 = v == QLatin1String("1") || v == QLatin1String("true");
                } else if (x.name() == QLatin1String("sheet") && sayfaKimligi.isEmpty()) {
                    // The relationship id is written with a namespace prefix, usually r:id, and
                    // name() gives the part after the prefix. The separate sheetId attribute does
                    // not match. Once an id is found, later sheets are ignored.
                    for (const QXmlStreamAttribute& at : x.attributes())
                        if (at.name() == QLatin1String("id")) sayfaKimligi = at.value().toString();
                }
            }
            if (x.hasError()) return false;
        }
        QString sayfaYolu, paylasilanYol, bicimYolu;
        {
            QXmlStreamReader x(a.oku(QStringLiteral("xl/_rels/workbook.xml.rels")));
            while (!x.atEnd() && x.readNext() != QXmlStreamReader::Invalid) {
                if (!x.isStartElement() || x.name() != QLatin1String("Relationship")) continue;
                const QXmlStreamAttributes at = x.attributes();
                const QString tur = at.value(QLatin1String("Type")).toString();
                // Targets are resolved against xl/, the folder of the workbook part that these
                // relationships belong to.
                const QString hedef = hedefYolu(QStringLiteral("xl/"), at.value(QLatin1String("Target")).toString());
                if (!sayfaKimligi.isEmpty() && at.value(QLatin1String("Id")) == sayfaKimligi) sayfaYolu = hedef;
                else if (tur.endsWith(QLatin1String("/sharedStrings"))) paylasilanYol = hedef;
                else if (tur.endsWith(QLatin1String("/styles"))) bicimYolu = hedef;
            }
        }
        // The usual part names stand in when the relationships name no target. Only the sheet must
        // exist: a workbook without shared strings or styles is still read, with empty lists in
        // their place.
        if (sayfaYolu.isEmpty()) sayfaYolu = QStringLiteral("xl/worksheets/sheet1.xml");
        if (paylasilanYol.isEmpty()) paylasilanYol = QStringLiteral("xl/sharedStrings.xml");
        if (bicimYolu.isEmpty()) bicimYolu = QStringLiteral("xl/styles.xml");
        if (!a.var(sayfaYolu)) return false;

        const QVector<QString> paylasilan = paylasilanMetinler(a.oku(paylasilanYol));
        const QVector<bool> tarihStili = tarihStilleri(a.oku(bicimYolu));
        // Stops before the sheet when the strings or styles were refused for size, since an empty
        // list would turn text cells blank and dates into bare numbers. A refusal of the sheet
        // itself is caught by the public oku.
        if (!a.buyukParca().isEmpty()) return false;
        return sayfayiOku(a.oku(sayfaYolu), paylasilan, tarihStili, tarih1904);
    }

    static QVector<QString> paylasilanMetinler(const QByteArray& xml)
    {
        QVector<QString> out;
        QXmlStreamReader x(xml);
        while (!x.atEnd() && x.readNext() != QXmlStreamReader::Invalid)
            if (x.isStartElement() && x.name() == QLatin1String("si")) out << runMetni(x);
        return out;
    }

    // Per cell style (index into cellXfs): whether its number format is a date.
    static QVector<bool> tarihStilleri(const QByteArray& xml)
    {
        QHash<int, QString> kodlar;
        QVector<bool> out;
        QXmlStreamReader x(xml);
        bool xfIcinde = false;
        while (!x.atEnd() && x.readNext() != QXmlStreamReader::Invalid) {
            if (x.isStartElement()) {
                const QXmlStreamAttributes at = x.attributes();
                if (x.name() == QLatin1String("numFmt")) {
                    kodlar.insert(at.value(QLatin1String("numFmtId")).toInt(), at.value(QLatin1String("formatCode")).toString());
                } else if (x.name() == QLatin1String("cellXfs")) {
                    // The styles part also holds xf elements under cellStyleXfs. Cells index into
                    // cellXfs alone, so counting the others would shift every style number.
                    xfIcinde = true;
                } else if (xfIcinde && x.name() == QLatin1String("xf")) {
                    const int no = at.value(QLatin1String("numFmtId")).toInt();
                    // One entry is added per xf, in file order, so the position equals the cell's
                    // s attribute. The custom format codes come earlier in the part and are
                    // already collected at this point.
                    out << TarihBicimimi(no, kodlar.value(no));
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) {
                xfIcinde = false;
            }
        }
        return out;
    }

    bool sayfayiOku(const QByteArray& xml, const QVector<QString>& paylasilan, const QVector<bool>& tarihStili,
                    bool tarih1904)
    {
        QXmlStreamReader x(xml);
        int satir = 0, kolon = 0;
        while (!x.atEnd() && x.readNext() != QXmlStreamReader::Invalid) {
            if (!x.isStartElement()) continue;
            if (x.name() == QLatin1String("row")) {
                const int r = x.attributes().value(QLatin1String("r")).toInt();
                // The row number is optional in the format; a row without one follows the row
                // before it. Resetting the column makes a first cell without an address land in
                // column A.
                satir = r > 0 ? r : satir + 1;
                kolon = 0;
            } else if (x.name() == QLatin1String("c")) {
                const QXmlStreamAttributes at = x.attributes();
                int s = 0, k = 0;
                if (hucreAdresi(at.value(QLatin1String("r")), s, k)) {
                    satir = s;
                    kolon = k;
                } else {
                    // A cell without a usable address sits right after the previous one: after C5
                    // comes D5.
                    ++kolon;
                }
                const QString tur = at.value(QLatin1String("t")).toString();
                // A missing style attribute reads as 0, which is also the format's default style.
                const int stil = at.value(QLatin1String("s")).toInt();
                QString deger, satirIci;
                bool satirIciVar = false;
                while (!x.atEnd()) {
                    x.readNext();
                    if (x.isStartElement() && x.name() == QLatin1String("v")) {
                        // For a formula this is the stored result; the formula text in its own
                        // element is passed over. Reading the element to its end leaves the
                        // closing c tag for the loop's exit test.
                        deger = x.readElementText();
                    } else if (x.isStartElement() && x.name() == QLatin1String("is")) {
                        satirIci = runMetni(x);
                        satirIciVar = true;
                    } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                        break;
                    }
                }
                koy(satir, kolon, hucreMetni(tur, deger, satirIciVar ? satirIci : QString(),
                                             stil >= 0 && stil < tarihStili.size() && tarihStili[stil], paylasilan,
                                             tarih1904));
            }
        }
        return !x.hasError();
    }

    // Converts by the cell's type mark. A cell without a mark, or marked as a number, falls
    // through to the end, where the style alone tells a date from a plain number.
    static QString hucreMetni(const QString& tur, const QString& deger, const QString& satirIci, bool tarih,
                              const QVector<QString>& paylasilan, bool tarih1904)
    {
        if (tur == QLatin1String("s")) {
            bool ok = false;
            const int i = deger.trimmed().toInt(&ok);
            // The value of a shared-string cell is a position in the list, not text. A position
            // outside the list gives an empty cell.
            return ok && i >= 0 && i < paylasilan.size() ? paylasilan[i] : QString();
        }
        if (tur == QLatin1String("inlineStr")) return satirIci;
        if (tur == QLatin1String("str")) return deger;
        if (tur == QLatin1String("e")) return {};
        if (tur == QLatin1String("b")) return deger.trimmed() == QLatin1String("1") ? QStringLiteral("True") : QStringLiteral("False");
        if (tur == QLatin1String("d")) {
            const QDateTime t = QDateTime::fromString(deger.trimmed(), Qt::ISODate);
            if (t.isValid())
                return t.time() == QTime(0, 0) ? t.date().toString(QStringLiteral("dd.MM.yyyy"))
                                               : t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            const QDate d = QDate::fromString(deger.trimmed(), Qt::ISODate);
            return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        }
        bool ok = false;
        const double v = deger.trimmed().toDouble(&ok);
        // A value that is not a number is kept as it stands, so the user sees what the cell held;
        // an empty one is then dropped by koy.
        if (!ok) return deger;
        return tarih ? TarihSeriMetni(v, tarih1904) : SayiMetni(v);
    }
};

}  // namespace

// A cell that was not stored, blank or outside the sheet, reads as an empty string, so callers
// need no range check.
QString WorkbookReader::hucre(int satir, int kolon) const
{
    return hucreler_.value(anahtar(satir, kolon));
}

// Blank cells are not stored and do not move the last row, so formatted but empty rows below the
// data do not lengthen the sheet. Storing the same cell twice keeps the later text.
void WorkbookReader::koy(int satir, int kolon, const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty()) return;
    hucreler_.insert(anahtar(satir, kolon), t);
    if (satir > sonSatir_) sonSatir_ = satir;
}

QString SayiMetni(double deger)
{
    if (!std::isfinite(deger)) return {};
    // Whole numbers are written without a decimal point or exponent, so an 11-digit number stays
    // 11 digits. Below 1e15 a double holds every whole number exactly and the cast cannot
    // overflow.
    if (deger == std::floor(deger) && std::fabs(deger) < 1e15) return QString::number(qint64(deger));
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 is written as 0.3.
    QString s = QString::number(deger, 'g', 15);
    if (s.contains(QLatin1Char('e'))) s = s.toUpper();  // 1.5E+20, as the main program writes it
    return s;
}

QString TarihSeriMetni(double seri, bool tarih1904)
{
    // Numbers outside the calendar's range stay numbers instead of becoming a meaningless date.
    if (!std::isfinite(seri) || seri < 0 || seri > 2958465.0) return SayiMetni(seri);  // beyond 31.12.9999
    // Whole seconds, so that 0.99999 of a day does not read as 23:59:59.
    const qint64 saniye = qint64(std::llround(seri * 86400.0));
    // The whole part is the day and the remainder the time: 45000.5 gives day 45000 and 43200
    // seconds, written as 15.03.2023 12:00:00.
    const qint64 gun = saniye / 86400;
    const int gunIci = int(saniye % 86400);
    const QTime t = QTime(0, 0).addSecs(gunIci);
    if (!tarih1904 && gun == 0) return t.toString(QStringLiteral("HH:mm:ss"));  // a time alone
    // Day 60 of the 1900 system is 29.02.1900, a day that never was; the days
    // before it sit one later than the days after it.
    const QDate d = tarih1904 ? QDate(1904, 1, 1).addDays(gun)
                    : gun < 60 ? QDate(1899, 12, 31).addDays(gun)
                               : QDate(1899, 12, 30).addDays(gun);
    if (gunIci == 0) return d.toString(QStringLiteral("dd.MM.yyyy"));
    return d.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
}

// Tells whether a number format shows a date or time, from its built-in number or else from its
// code. The sheet stores both kinds of value as plain numbers, so this is what separates them.
bool TarihBicimimi(int bicimNo, const QString& bicimKodu)
{
    if ((bicimNo >= 14 && bicimNo <= 22) || (bicimNo >= 45 && bicimNo <= 47)) return true;
    if (bicimNo < 164 && bicimKodu.isEmpty()) return false;  // another built-in format
    bool tirnak = false;
    int koseli = 0;
    // Looks for d, m or y outside quoted text, escaped characters and brackets. "dd/mm/yyyy" is a
    // date, while "[Red]0.00" is not, because the d of the colour name lies inside the brackets.
    // "[h]:mm" counts through its m.
    for (int i = 0; i < bicimKodu.size(); ++i) {
        const QChar c = bicimKodu[i];
        if (tirnak) {
            if (c == QLatin1Char('"')) tirnak = false;
            continue;
        }
        if (c == QLatin1Char('"')) tirnak = true;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) ++i;  // the next character is literal
        else if (c == QLatin1Char('[')) ++koseli;
        else if (c == QLatin1Char(']') && koseli > 0) --koseli;
        else if (koseli == 0) {
            const QChar k = c.toLower();
            if (k == QLatin1Char('d') || k == QLatin1Char('m') || k == QLatin1Char('y')) return true;
        }
    }
    return false;
}

// Both output pointers may be null. On success the error number is 0; neden is filled only when a
// zipped workbook was refused for the size of a part, and is otherwise left empty.
std::unique_ptr<WorkbookReader> WorkbookAc(const QString& yol, int* hataNo, QString* neden)
{
    auto hata = [&](int no) {
        if (hataNo) *hataNo = no;
        return std::unique_ptr<WorkbookReader>();
    };
    if (hataNo) *hataNo = 0;
    if (neden) neden->clear();
    const QFileInfo fi(yol);
    if (yol.trimmed().isEmpty() || !fi.exists() || !fi.isFile()) return hata(kHataDosyaBulunamadi);
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return hata(kHataKitapAcilamadi);
    // The content decides, not the file extension, so a zipped workbook named .xls still reaches
    // the right reader. The file is closed again because each reader opens it by path itself.
    const QByteArray bas = f.read(8);
    f.close();
    static const QByteArray kBilesik("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (bas == kBilesik) {
        auto o = std::make_unique<XlsOkuyucu>();
        if (o->oku(yol)) return o;
    } else if (bas.startsWith("PK\x03\x04")) {
        auto o = std::make_unique<XlsxOkuyucu>();
        if (o->oku(yol)) return o;
        if (neden) *neden = o->neden;
    }
    // Reached when neither signature matches or when the chosen reader failed; the half-filled
    // reader has been destroyed by then.
    return hata(kHataKitapAcilamadi);
}

}  // namespace aktarim
