/*
 * Turns phone texts, titles and messages into the rows of a recipient list. A phone text becomes
 * an international number or an empty string, and title and message are joined and folded before
 * their length is measured. AliciEkle stores its message as given, so the caller runs
 * GonderilecekMetin and does the shortening first. An empty string from the number function means
 * no row; from GonderimEngeli it means that nothing stands in the way. The title lives in an INI
 * file whose path reader and writer both take from SmsBaslikDosyasi.
 */
#include "sms/VodMetin.h"

#include "core/Oturum.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/sys/PathResolver.h"

namespace sms {

QString GsmNumarasiDuzenle(const QString& telefon, const VodAyarlari& a)
{
    if (telefon.startsWith(u'*')) return {};
    const int n = a.GsmNoHane, p = a.GsmKoduHane;
    if (telefon.isEmpty() || n <= 0 || p <= 0) return {};
    // Without a country code made of digits the number would go abroad, to
    // whatever country its first digits name: better none than a stranger's.
    if (!UlkeKoduGecerli(a.UlkeKodu)) return {};
    QString rakamlar;
    // The comparison keeps ASCII digits alone; QChar::isDigit would let digits of other scripts
    // through.
    for (const QChar c : telefon)
        if (c >= u'0' && c <= u'9') rakamlar += c;
    if (rakamlar.size() < n + p) return {};
    // Counting from the right drops a leading 0 or a country code typed with the number. With 7
    // and 3 digits, "0 (555) 111 22 33" gives 05551112233, of which 5551112233 stays, and country
    // code 90 makes 00905551112233.
    const QString son = rakamlar.right(n + p);
    return QStringLiteral("00") + a.UlkeKodu + son;
}

bool UlkeKoduGecerli(const QString& ulkeKodu)
{
    // No country code starts with 0: "0090" or "090" is the dialling prefix
    // typed in as well, and "00" comes in front of the code anyway.
    if (ulkeKodu.isEmpty() || ulkeKodu.startsWith(u'0')) return false;
    for (const QChar c : ulkeKodu)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString TurkceKarakterCevir(QString& metin)
{
    static const std::pair<const char16_t*, const char16_t*> kTablo[] = {
        {u"Ş", u"S"}, {u"ş", u"s"}, {u"Ğ", u"G"}, {u"ğ", u"g"}, {u"Ü", u"U"},   {u"ü", u"u"},
        {u"İ", u"I"}, {u"ı", u"i"}, {u"ç", u"c"}, {u"Ç", u"C"}, {u"Ö", u"O"},   {u"ö", u"o"},
        {u"\r\n", u" "}, {u"'", u" "}, {u"~", u" "}, {u"\\", u"/"},
    };
    // CR LF is one entry, so the pair becomes a single blank; a lone LF is not in the table and
    // stays. Other entries keep the length.
    for (const auto& [bul, yeni] : kTablo) metin.replace(QString::fromUtf16(bul), QString::fromUtf16(yeni));
    return metin;
}

QString GonderilecekMetin(const QString& baslik, const QString& mesaj)
{
    return Katla(baslik + u'-' + mesaj);
}

int KalanKarakter(const QString& baslik, const QString& mesaj)
{
    // A 4-character title and a 100-character message make 105 with the "-", so 55 stay free.
    return kAzamiMesajUzunlugu - int(GonderilecekMetin(baslik, mesaj).size());
}

QString GonderimEngeli(int listelenen, bool isaretliVar, bool mesajVar, bool mesajSatirdan)
{
    if (listelenen <= 0)
        return QStringLiteral("\"VOD Gönder\" için önce \"Göster\" ile öğrencileri listeleyiniz.");
    if (!isaretliVar) return QStringLiteral("\"VOD Gönder\" için listeden mesaj gönderilecek öğrencileri işaretleyiniz.");
    if (!mesajVar)
        return mesajSatirdan ? QStringLiteral("\"VOD Gönder\" için listede bir öğrencinin satırına geliniz; mesajı "
                                              "\"Mesaj\" kutusunda görünür.")
                             : QStringLiteral("\"VOD Gönder\" için gönderilecek mesajı \"Mesaj\" kutusuna yazınız.");
    return {};
}

QString SmsBaslikDosyasi()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/SMSAIDAT.INI"));
}

QString SmsBaslikOku()
{
    const QString b =
        ini::IniOkuYaz(QStringLiteral("GET"), SmsBaslikDosyasi(), QStringLiteral("SMS_BASLIK"), QStringLiteral("OKUL"))
            .trimmed();
    return b.isEmpty() ? core::oturum().OkulIsmi : b;
}

bool SmsBaslikYaz(QString& baslik)
{
    // A stored "." keeps SmsBaslikOku from falling back to the school name.
    if (baslik.trimmed().isEmpty()) baslik = QStringLiteral(".");
    const QString yol = SmsBaslikDosyasi();
    ini::IniOkuYaz(QStringLiteral("WRITE"), yol, QStringLiteral("SMS_BASLIK"), QStringLiteral("OKUL"), baslik);
    // Success is judged by reading the value back and comparing it.
    return ini::IniOkuYaz(QStringLiteral("GET"), yol, QStringLiteral("SMS_BASLIK"), QStringLiteral("OKUL")) == baslik;
}

int AliciEkle(AliciListesi& liste, int mod, const QStringList& telefonlar, qint64 ogrenciNo, const QString& adi,
              const QString& soyadi, const QString& sinif, const QString& mesaj, const VodAyarlari& a,
              const QString& kisiTipi)
{
    // QStringList::value gives an empty string past the end, so a short list needs no check here.
    const auto numara = [&](int i) { return GsmNumarasiDuzenle(telefonlar.value(i), a); };
    QString yuva[3];
    switch (mod) {
    case 1:
    case 2:
    case 3:
        // The number goes to slot 0 whatever its column, which is why the row is marked "V".
        yuva[0] = numara(mod - 1);
        break;
    case 4:
        for (int i = 0; i < 3 && yuva[0].isEmpty(); ++i) yuva[0] = numara(i);
        break;
    case 5:
        for (int i = 0; i < 3; ++i) yuva[i] = numara(i);
        // Numbers are compared in normalised form, so one phone typed in two ways counts once. Two
        // empty slots are equal too, and clearing them changes nothing.
        if (yuva[1] == yuva[0]) yuva[1].clear();
        if (yuva[2] == yuva[0]) yuva[2].clear();
        if (!yuva[1].isEmpty() && yuva[2] == yuva[1]) yuva[2].clear();
        break;
    default:
        break;
    }
    static const QString kKime[3] = {QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("B")};
    int eklenen = 0;
    for (int i = 0; i < 3; ++i) {
        if (yuva[i].isEmpty()) continue;
        // The values follow the field order of Alici; the empty one is durum.
        liste.push_back({QString::number(ogrenciNo), adi, soyadi, sinif, kKime[i], yuva[i], mesaj, QString(), kisiTipi});
        ++eklenen;
    }
    return eklenen;
}

int RakamTusKontrol(int tus)
{
    if ((tus >= '0' && tus <= '9') || tus == '.' || tus == 8 || tus == 13) return tus;
    return 0;
}

}  // namespace sms
