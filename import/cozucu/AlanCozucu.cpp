#include "import/cozucu/AlanCozucu.h"

#include "import/cozucu/BlokCozucu.h"
#include "import/cozucu/KorumaliAlanlar.h"
#include "platform/db/DbError.h"
#include "platform/sys/Prompter.h"
#include "platform/text/Cp1254.h"

#include <cmath>

namespace cozucu {

namespace {

bool surumUyarisiGosterildi = false;

int rakamDegeri(QChar c)
{
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : -1;
}

bool sayisalMi(db::DaoType t, bool tamSayilarDahil)
{
    switch (t) {
    case db::DaoType::Currency:
    case db::DaoType::Single:
    case db::DaoType::Double: return true;
    case db::DaoType::Byte:
    case db::DaoType::Integer:
    case db::DaoType::Long: return tamSayilarDahil;
    default: return false;
    }
}

void duzenlemeyeAl(db::Recordset& kayit)
{
    if (kayit.editMode() == db::EditMode::None) kayit.edit();
}

// A number as "000000000.000000" of its magnitude; the sign is kept apart.
QString sayiMetni(double v)
{
    return QString::asprintf("%016.6f", std::fabs(v));
}

// The treated number text back to a value: its whole part plus the treated
// fraction digits, with the sign of the stored value.
double sayiyaCevir(const QString& metin, bool eksi)
{
    const qsizetype nokta = metin.indexOf(u'.');
    const double tam = metin.left(nokta).toDouble();
    const double kesir = (QStringLiteral("0.") + metin.mid(nokta + 1)).toDouble();
    return eksi ? -(tam + kesir) : tam + kesir;
}

void yaz(db::Recordset& kayit, const QString& kolon, const db::Value& deger)
{
    try {
        duzenlemeyeAl(kayit);
        kayit.fields(kolon) = deger;
    } catch (const db::Error&) {
        // a value the column refuses stays as it was
    }
}

// Walks the characters of a column's value from the last to the first (a
// number's only back to its decimal point), letting `degistir` replace each,
// and writes the value back when a character counted as changed or
// `herZamanYaz` says so. A missing column or a Null value is left alone.
template <class F>
void karakterleriCoz(db::Recordset& kayit, const QString& kolon, bool tamSayilarSayisal, bool herZamanYaz,
                     F degistir)
{
    if (!kayit.hasField(kolon)) return;
    const db::Field alan = kayit.fields(kolon);
    const db::Value deger = alan.value();
    if (deger.isNull()) return;
    const bool sayisal = sayisalMi(alan.type(), tamSayilarSayisal);
    QString metin = sayisal ? sayiMetni(deger.asDouble()) : deger.asString();
    bool degisti = false;
    for (qsizetype i = metin.size() - 1; i >= 0; --i) {
        if (sayisal && (metin[i] == u'.' || metin[i] == u',')) break;
        degisti = degistir(metin[i]) || degisti;
    }
    if (degisti || herZamanYaz)
        yaz(kayit, kolon, sayisal ? db::Value(sayiyaCevir(metin, deger.asDouble() < 0)) : db::Value(metin));
}

}  // namespace

QString IsaretKolonu(int tur)
{
    switch (tur) {
    case 0: return QStringLiteral("Not_Fld_Crypt");
    case 1:
    case 5: return QStringLiteral("Ogr_Fld_Crypt");
    case 2: return QStringLiteral("YS_Fld_Crypt");
    case 3: return QStringLiteral("YYS_Fld_Crypt");
    default: return {};
    }
}

QByteArray Taban64Coz(const QString& metin, int alfabeNo, const AnahtarMalzemesi& m)
{
    const QString alfabe = m.alfabeler.value(alfabeNo);
    const auto deger = [&](qsizetype i) -> int { return i < metin.size() ? int(alfabe.indexOf(metin[i])) : -1; };
    QByteArray sonuc;
    for (qsizetype i = 0; i < metin.size(); i += 4) {
        const int a = deger(i), b = deger(i + 1), c = deger(i + 2), d = deger(i + 3);
        if (b >= 0) sonuc.append(char((4 * a + b / 16) & 0xFF));
        if (c >= 0) sonuc.append(char((16 * b + c / 4) & 0xFF));
        if (d >= 0) sonuc.append(char((64 * c + d) & 0xFF));
    }
    return sonuc;
}

std::optional<KorumaIsareti> KorumaIsaretiniCoz(const QString& isaret, const AnahtarMalzemesi& m,
                                                bool* bilinmeyenYontem)
{
    if (bilinmeyenYontem) *bilinmeyenYontem = false;
    KorumaIsareti k;
    QString metin = isaret;
    if (metin.size() >= 3 && metin[metin.size() - 3] == u'_') {
        k.sakliAnahtarNo = int(m.duzAlfabe.indexOf(metin.back())) + 1;
        k.ekGecisKodu = qMax(0, rakamDegeri(metin[metin.size() - 2]));
        metin.chop(3);
    }
    int alfabeNo = 0;
    QString govde;
    if (metin.size() >= 3 && metin[2] == u'%') {
        alfabeNo = metin.size() >= 4 ? int(m.duzAlfabe.indexOf(metin[3])) + 1 : 0;
        govde = metin.mid(4);
    } else {
        govde = metin.mid(2);
    }
    const QByteArray cozulen = Taban64Coz(govde, alfabeNo, m);
    k.yontem = cozulen.isEmpty() ? 0 : qMax(0, rakamDegeri(QLatin1Char(cozulen.at(0))));
    const QByteArray veri = cozulen.mid(1);
    switch (k.yontem) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
        const QString tablo = m.konumTablolari.value(k.yontem - 1);
        for (int i = 0; i < 10; ++i) {
            const int q = tablo.mid(i * 2, 2).toInt();
            const int r = (q >= 1 && q <= veri.size()) ? rakamDegeri(QLatin1Char(veri.at(q - 1))) : -1;
            k.rakamlar[i] = std::uint8_t(qMax(0, r));
        }
        break;
    }
    case 6: k.anahtarMetni = text::fromCp1254(veri); break;
    case 7:
    case 8: k.anahtarMetni = text::fromCp1254(M_SIFRECOZ_TEXT(veri, k.yontem == 8 ? 1 : 0, m.blok)); break;
    default:
        if (bilinmeyenYontem) *bilinmeyenYontem = true;
        return std::nullopt;
    }
    return k;
}

QString SakliAnahtarGetir(int n, const AnahtarMalzemesi& m)
{
    if (n < 1 || n > 10) return {};
    return text::fromCp1254(Taban64Coz(m.sakliAnahtarlar.value(n), n, m));
}

void AlanRakamlariniCoz(db::Recordset& kayit, const QString& kolon, const AnahtarRakamlari& rakamlar)
{
    karakterleriCoz(kayit, kolon, true, true, [&](QChar& c) {
        const int v = rakamDegeri(c);
        if (v < 0) return false;
        for (int i = 0; i < 10; ++i) {
            if (rakamlar[i] == v) {
                c = QChar(u'0' + i);
                return true;
            }
        }
        return false;
    });
}

void AlanAnahtarlaCoz(db::Recordset& kayit, const QString& kolon, int tur, int yontem, const QString& anahtarMetni,
                      const QString& duzAlfabe)
{
    const bool yalnizRakam = (yontem == 7 || yontem == 8) && (tur == 0 || tur == 2 || tur == 3);
    karakterleriCoz(kayit, kolon, false, false, [&](QChar& c) {
        const qsizetype p = anahtarMetni.indexOf(c) + 1;
        if (p <= 0) return false;
        const bool degistir = yontem == 6 || ((yontem == 7 || yontem == 8) && (!yalnizRakam || rakamDegeri(c) >= 0));
        if (degistir && p <= duzAlfabe.size()) c = duzAlfabe[p - 1];
        return true;
    });
}

CozumSonucu AlanlariCoz(db::Recordset& kayit, int listeSeti, int tur)
{
    const QString kolon = IsaretKolonu(tur);
    if (kolon.isEmpty() || !kayit.hasField(kolon)) return CozumSonucu::IsaretKolonuYok;
    const db::Value ham = kayit.fields(kolon).value();
    const QString isaret = ham.isNull() ? QString() : ham.asString();
    duzenlemeyeAl(kayit);
    if (isaret.isEmpty()) return CozumSonucu::BosIsaret;
    if (isaret.startsWith(QLatin1String("RD"))) return CozumSonucu::ZatenDuz;

    const AnahtarMalzemesi* m = GecerliMalzeme();
    if (!m) return CozumSonucu::Okunamadi;
    bool bilinmeyen = false;
    const std::optional<KorumaIsareti> k = KorumaIsaretiniCoz(isaret, *m, &bilinmeyen);
    if (!k) return bilinmeyen ? CozumSonucu::BilinmeyenYontem : CozumSonucu::Okunamadi;

    const QStringList* liste = KorumaliAlanlar(listeSeti, tur);
    const QStringList* ekListe = EkKorumaliAlanlar(listeSeti, tur);
    if (!liste || !ekListe) return CozumSonucu::Atlandi;
    if (k->ekGecisKodu >= 2) return CozumSonucu::Atlandi;
    if (k->ekGecisKodu == 1 && !ekListe->isEmpty()) {
        const QString sakli = SakliAnahtarGetir(k->sakliAnahtarNo, *m);
        for (const QString& c : *ekListe) AlanAnahtarlaCoz(kayit, c, tur, k->yontem, sakli, m->duzAlfabe);
    }
    for (const QString& c : *liste) {
        if (k->yontem >= 6) {
            AlanAnahtarlaCoz(kayit, c, tur, k->yontem, k->anahtarMetni, m->duzAlfabe);
        } else {
            AlanRakamlariniCoz(kayit, c, k->rakamlar);
            if (tur == 1) break;
        }
    }
    yaz(kayit, kolon, QStringLiteral("RD") + isaret.mid(2));
    return CozumSonucu::Cozuldu;
}

CozumSonucu KorumaliAlanlariCoz(db::Recordset& kayit, int listeSeti, int tur)
{
    const CozumSonucu s = AlanlariCoz(kayit, listeSeti, tur);
    if (s == CozumSonucu::BilinmeyenYontem && !surumUyarisiGosterildi) {
        surumUyarisiGosterildi = true;
        sys::msgBox(QStringLiteral("Kullandığınız programın versiyonu, NERKO Okul programına ait bilgileri okumak için "
                                   "yenilenmelidir.\r\n\r\nLütfen bağlı bulunduğunuz NERKO Bayisini arayınız."),
                    sys::vbCritical);
    }
    if (s == CozumSonucu::Okunamadi || s == CozumSonucu::BilinmeyenYontem)
        sys::msgBox(QStringLiteral("Öğrenciye ait Notlar okunamamıştır. \r\nLütfen Nerko Bayi'ne başvurunuz. ."),
                    sys::vbCritical);
    return s;
}

void SurumUyarisiniSifirla()
{
    surumUyarisiGosterildi = false;
}

}  // namespace cozucu
