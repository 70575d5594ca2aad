/*
 * Answers requests for the class, course and student pages of the test site with complete HTTP
 * replies built from fixed tables. yanit() picks a branch by path, gathers rows and options from
 * those tables, turns them into markup with the small helpers and wraps the page with html(). A
 * class's position in siniflar() ties the data together: students store it and dersler() takes it.
 * The student pages depend on an earlier request, since a search must first put a student into
 * seciliOgrenci_.
 */
#include "tests/eregister/site/SinifOgrenciSayfalari.h"

#include <QBuffer>
#include <QImage>

namespace testsupport {

namespace {

// deger is what the form posts back and what sinifIndeksi() compares; metin is the text shown in
// choice lists and table rows.
struct Sinif {
    QString deger;
    QString metin;
};

// The string lists carry no field names: a value belongs to its element by position alone, and the
// loops in yanit() run to fixed counts, so a shorter list would be read past its end.
struct Ogrenci {
    int sinif;          // index into kSiniflar
    QString tc;
    int no;
    QString adSoyad;
    QString velisi;     // the general page's choice
    QString dil;
    QStringList nufus;  // 17 values in the identity page's order below
    QStringList veli, anne, baba;   // 9 values each
};

// Built on the first call and kept until the program ends, so the reference stays valid. A new
// class goes at the end; putting one in front would shift the indices held by ogrenciler() and
// dersler().
const QList<Sinif>& siniflar()
{
    static const QList<Sinif> s = {{"11", "1. Sınıf / A Şubesi"}, {"22", "2. Sınıf / B Şubesi"}};
    return s;
}

QStringList aile(const QString& tc, const QString& ad, const QString& soyad, const QString& ek)
{
    return {tc, ad, soyad, "Lise", "Memur", ek + "@ornek.com.tr", "0312 111 22 33", "0312 444 55 66", "0532 000 00 0" + ek.right(1)};
}

// School numbers must be unique, because the search takes the first match, and not 0, because an
// unreadable number is searched as 0. The rows also supply edge cases: an apostrophe in a name, a
// name of one word, and empty identity and family values.
const QList<Ogrenci>& ogrenciler()
{
    static const QList<Ogrenci> o = {
        {0, "10000000146", 123, "ALİ YILMAZ", "Anne", "İngilizce",
         {"T.C.", "MEHMET", "AYŞE", "Erkek", "ANKARA", "ÇANKAYA", "KIZILAY", "12", "05.09.2018", "A Rh(+)", "ANKARA",
          "14.02.2019", "101", "7", "33", "Bekar", "İslam"},
         aile("20000000001", "AYŞE", "YILMAZ", "v1"), aile("20000000001", "AYŞE", "YILMAZ", "a1"),
         aile("30000000001", "MEHMET", "YILMAZ", "b1")},
        {0, "10000000228", 7, "AYŞE NUR O'NEIL", "Dedesi", "Almanca",
         {"T.C.", "CAN", "EDA", "Kız", "İZMİR", "KONAK", "ALSANCAK", "8", "01.10.2018", "AB Rh(+)", "İZMİR",
          "03.03.2019", "55", "2", "9", "Bekar", "Hıristiyan"},
         aile("40000000001", "HASAN", "O'NEIL", "v2"), aile("20000000002", "EDA", "O'NEIL", "a2"),
         aile("30000000002", "CAN", "O'NEIL", "b2")},
        {1, "10000000300", 45, "CEMİL", "Baba", "",
         {"T.C.", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         aile("", "", "", "v3"), aile("", "", "", "a3"), aile("30000000003", "KEMAL", "TAŞ", "b3")},
    };
    return o;
}

// The ampersand has to go first; done last, it would turn a fresh &lt; into &amp;lt;. Apostrophes
// stay as they are, which is enough since the markup here quotes attributes with double quotes. s
// is a copy because replace() changes it in place.
QString kac(QString s)
{
    return s.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'"', QStringLiteral("&quot;"));
}

// Selection goes by value, not by text. An option without an entry in degerler uses its text as
// its value, so an empty degerler makes the two equal. With an empty secili no option is marked
// and a browser shows the first one.
QString secim(const QString& id, const QStringList& metinler, const QStringList& degerler, const QString& secili)
{
    QString s = QStringLiteral("<select id=\"%1\" name=\"%1\">").arg(id);
    for (qsizetype i = 0; i < metinler.size(); ++i) {
        const QString d = degerler.value(i, metinler[i]);
        s += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                 .arg(kac(d), (!secili.isEmpty() && d == secili) ? QStringLiteral(" selected") : QString(), kac(metinler[i]));
    }
    return s + QStringLiteral("</select>");
}

// A choice list whose one chosen option is the value (a list without it when empty).
QString tekSecim(const QString& id, const QString& deger)
{
    // An empty value gives a single blank option, so that reading the chosen text yields an empty
    // string and not "Seçiniz".
    if (deger.isEmpty()) return QStringLiteral("<select id=\"%1\"><option value=\"\"></option></select>").arg(id);
    return secim(id, {QStringLiteral("Seçiniz"), deger}, {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("1"));
}

// id and name are the same, so a page reader finds the box by id and a posted form carries it
// under that name.
QString kutu(const QString& id, const QString& deger)
{
    return QStringLiteral("<input type=\"text\" id=\"%1\" name=\"%1\" value=\"%2\">").arg(id, kac(deger));
}

// Cells go in as markup, without escaping, so a caller passes text through kac() first where it
// may hold special characters. The first row is an ordinary row that serves as the heading.
QString tablo(const QString& id, const QList<QStringList>& satirlar)
{
    QString s = QStringLiteral("<table id=\"%1\" border=\"1\">").arg(id);
    for (const QStringList& satir : satirlar) {
        s += QStringLiteral("<tr>");
        for (const QString& h : satir) s += QStringLiteral("<td>") + h + QStringLiteral("</td>");
        s += QStringLiteral("</tr>");
    }
    return s + QStringLiteral("</table>");
}

// Every page gets __doPostBack, which fills the two hidden fields of forms[0] and submits it. It
// therefore needs form() to have made the first form on the page. A submit from script sends no
// button name, which is how yanit() tells it from a click.
CannedReply html(const QString& baslik, const QString& govde)
{
    const QByteArray b = (QStringLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>") + baslik +
                          QStringLiteral("</title><script>function __doPostBack(t,a){var f=document.forms[0];"
                                         "f.__EVENTTARGET.value=t;f.__EVENTARGUMENT.value=a;f.submit();}</script>"
                                         "</head><body style=\"font-family:sans-serif\">") +
                          govde + QStringLiteral("</body></html>"))
                             .toUtf8();
    CannedReply r;
    // The length is counted on the UTF-8 bytes, not on the characters: a letter such as "ş" takes
    // two bytes, and a character count would cut the page short.
    r.raw = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nContent-Length: " +
            QByteArray::number(b.size()) + "\r\nConnection: close\r\n\r\n" + b;
    return r;
}

// After a posted search the browser follows this with a GET, so the student page is loaded as a
// request of its own.
CannedReply yonlendir(const QByteArray& yer)
{
    CannedReply r;
    r.raw = "HTTP/1.1 302 Found\r\nLocation: " + yer + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return r;
}

// Only the opening part goes through arg(), so a percent sign in icerik is left alone. The two
// hidden fields must exist even when empty, as __doPostBack writes to them.
QString form(const QString& yol, const QString& icerik)
{
    return QStringLiteral("<form method=\"post\" action=\"%1\"><input type=\"hidden\" name=\"__EVENTTARGET\" value=\"\">"
                          "<input type=\"hidden\" name=\"__EVENTARGUMENT\" value=\"\">")
               .arg(yol) +
           icerik + QStringLiteral("</form>");
}

// bosIlk puts "Seçiniz" with the value 0 in front. No class has that value, so posting it chooses
// nothing. Without it the first class is what a browser shows at the start.
QString sinifSecimi(const QString& id, const QString& secili, bool bosIlk)
{
    QStringList metinler, degerler;
    if (bosIlk) {
        metinler << QStringLiteral("Seçiniz");
        degerler << QStringLiteral("0");
    }
    for (const Sinif& s : siniflar()) {
        metinler << s.metin;
        degerler << s.deger;
    }
    return secim(id, metinler, degerler, secili);
}

// "22" gives 1; "0", an empty string or an unknown value gives -1. Callers pass -1 on without a
// check: dersler() answers it with an empty list and no student has that class.
int sinifIndeksi(const QString& deger)
{
    for (qsizetype i = 0; i < siniflar().size(); ++i)
        if (siniflar()[i].deger == deger) return int(i);
    return -1;
}

// The two names differ on purpose: secenek may end in the weekly hours, ad does not. Each entry of
// ogretmenler becomes a row of its own in the teachers table.
struct Ders {
    QString secenek;        // as the course choice list shows it
    QString ad;             // as the teachers table shows it
    int numara;
    QStringList ogretmenler;
    bool secmeli;
};

// The entries cover the awkward forms: a course with two teachers, one without hours, and "Seçmeli
// Ders (Drama) (2 Saat)", where cutting at the first bracket would lose part of the name.
QList<Ders> dersler(int sinif)
{
    if (sinif == 0)
        return {{"Matematik (4 Saat)", "Matematik", 101, {"AYŞE KAYA"}, false},
                {"Türkçe (5 Saat)", "Türkçe", 102, {"ALİ VELİ", "CAN DEMİR ÖZ"}, false},
                {"Seçmeli Ders (Drama) (2 Saat)", "Seçmeli Ders (Drama)", 103, {"ZEHRA AK"}, true},
                {"Rehberlik", "Rehberlik", 104, {"MEHMET ÇINAR"}, false}};
    if (sinif == 1)
        return {{"Matematik (5 Saat)", "Matematik", 201, {"AYŞE KAYA"}, false},
                {"SEÇMELİ SATRANÇ (2 Saat)", "SEÇMELİ SATRANÇ", 202, {"OSMAN GÜL"}, false}};
    return {};
}

// tc is passed apart from the student so that yanit() can show another number here. The search
// form is the first form on a student page, so a search can start from any of them that has this
// header.
QString baslikSatiri(const Ogrenci& o, const QString& tc, const QString& arama)
{
    return QStringLiteral("<div>T.C. Kimlik No: <span id=\"IOMPageHeader1_lblOgrenciTCNo\">%1</span> "
                          "<b>%2</b> (%3)</div>")
               .arg(tc, kac(o.adSoyad))
               .arg(o.no) +
           form(arama, kutu(QStringLiteral("txtOgrNo"), QString()) +
                           QStringLiteral("<input type=\"submit\" id=\"btnAra\" name=\"btnAra\" value=\"Ara\">"));
}

}  // namespace

SinifOgrenciSayfalari::SinifOgrenciSayfalari() = default;

// Packs an opaque colour with red and green taken from the school number, so a test can work out
// the expected picture itself. For 123, 6519 % 256 is 119 and 11931 % 256 is 155, which gives
// 0xFF779B40.
quint32 SinifOgrenciSayfalari::resimRengi(int okulNo)
{
    return 0xFF000000u | quint32((okulNo * 53) % 256) << 16 | quint32((okulNo * 97) % 256) << 8 | 0x40u;
}

// The text starts with a semicolon because it is joined to a list that ends without one. Values on
// the right of a bar have to match the ids and paths used in yanit(); changing one side alone
// leaves the reader looking for an element that is not there.
QString SinifOgrenciSayfalari::sabitler(const QString& s)
{
    QString l = QStringLiteral(
        ";webSinifTablo|dgSiniflar;webDersOgretmenleriDerslerPageURL|%1/IlkOgretim/OKL/IOK04002.aspx;"
        "webDersOgretmenleriSecmeliDerslerPageURL|%1/IlkOgretim/OKL/IOK04003.aspx;"
        "webDersOgretmenleriSinifiSubesi|ddlSinifSube;webDersOgretmenleriListele|btnListele;"
        "webDersOgretmenleriTablo|dgListe;webIOOgrenciResimSinifSubesi|ddlResimSinifSube;"
        "webIOOgrenciTablo|dgOgrenciListesi;webDevamsizListele|Öğrencileri Listele;"
        "webOgrenciAra_PageURL|%1/IlkOgretim/OGR/IOG01001.aspx;webOgrenciAra_NumarayaTxt|txtOgrNo;"
        "webOgrenciAra_Buton|btnAra;webDevamsizOgrTCKimlikSpan|IOMPageHeader1_lblOgrenciTCNo;"
        "webOgrenciGenel_VelisiKim|ddlVelisi;webOgrenciGenel_YabanciDil|ddlYabanciDil;"
        "webOgrenciVeli_PageURL|%1/IlkOgretim/OGR/IOG02004.aspx;webOgrenciAnne_PageURL|%1/IlkOgretim/OGR/IOG02006.aspx;"
        "webOgrenciBaba_PageURL|%1/IlkOgretim/OGR/IOG02005.aspx;"
        "webOgrenciAnne_TcKimlikNo|txtTcNo;webOgrenciAnne_Adi|txtAdi;webOgrenciAnne_Soyadi|txtSoyadi;"
        "webOgrenciAnne_OgrenimDurumu|ddlOgrenim;webOgrenciAnne_Meslegi|ddlMeslek;webOgrenciAnne_Email|txtEposta;"
        "webOgrenciAnne_EvTel|txtEvTel;webOgrenciAnne_Is|txtIsTel;webOgrenciAnne_Cep|txtCepTel");
    static const char* const nufus[] = {"Uyruk", "BabaAdi", "AnneAdi", "Cinsiyeti", "Ili", "Ilcesi", "MahalleKoy",
                                        "KayitNo", "VerilisTarihi", "KanGrubu", "DogumYeri", "DogumTarihi", "CiltNo",
                                        "AileSiraNo", "SiraNo", "MedeniHali", "Dini"};
    // Each name yields a pair such as webOgrenciNufus_Dini|nfDini. Its markers are already filled
    // here, so the final arg() touches only the site address.
    for (const char* n : nufus) l += QStringLiteral(";webOgrenciNufus_%1|nf%1").arg(QLatin1String(n));
    return l.arg(s);
}

// Nothing is locked here although the call may change seciliOgrenci_ and yanlisTc; the caller has
// to keep calls from overlapping. f holds the decoded form fields.
std::optional<CannedReply> SinifOgrenciSayfalari::yanit(const QString& yol, bool post, const QHash<QString, QString>& f)
{
    const QString sinifDegeri = f.value(QStringLiteral("ddlSinifSube"));
    // Class list.
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK03001.aspx") || yol == QLatin1String("/OkulOncesi/OKL/AOK03001.aspx")) {
        const bool ao = yol.startsWith(QLatin1String("/OkulOncesi"));
        QList<QStringList> s = {{"No", "Sınıf", "Şube", "Alan", "Sınıf Öğretmeni", "Müdür Yardımcısı"}};
        // The pre-school table has other columns, with class and branch in one cell, so its
        // heading is replaced and not extended.
        if (ao) {
            s = {{"No", "Sınıf / Şube", "Müdür Yardımcısı", "Öğretmen"},
                 {"1", "Anasınıfı / A Şubesi", "SELİM ÖZ (Md. Yrd.)", "NUR AK"},
                 {"2", "Anaokulu 4 Yaş", "SELİM ÖZ", "DENİZ SU"}};
        } else {
            // The rows vary what a reader must cope with: staff names with and without a title in
            // brackets, a pre-school class among the others, a long name and an empty deputy.
            s << QStringList{"1", "1. Sınıf", "A Şubesi", "-", "ABDURRAHMAN MUSTAFA KEMALETTİN UZUNOĞLU (Sınıf Öğr.)",
                             "SELİM ÖZ (Md. Yrd.)"}
              << QStringList{"2", "2. Sınıf", "B Şubesi", "-", "HÜLYA ÇİFTÇİ (Sınıf Öğr.)", "SELİM ÖZ (Md. Yrd.)"}
              << QStringList{"3", "Anasınıfı", "B Şubesi", "-", "NUR AK", "SELİM ÖZ"}
              << QStringList{"4", "9. Sınıf", "C Şubesi", "-", "O'NEIL AY", ""}
              << QStringList{"5", "5. Sınıf-İmam Hatip", "A Şubesi", "-", "KEMAL TAŞ", "SELİM ÖZ"};
        }
        return html(QStringLiteral("Sınıf/Şube"), tablo(QStringLiteral("dgSiniflar"), s));
    }
    // Courses of a class.
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK04002.aspx")) {
        // A GET leaves the index at -1, so the course list then holds only "Seçiniz".
        const int i = post ? sinifIndeksi(sinifDegeri) : -1;
        QStringList secenekler = {QStringLiteral("Seçiniz")};
        for (const Ders& d : dersler(i)) secenekler << d.secenek;
        return html(QStringLiteral("Dersler"),
                    form(yol, sinifSecimi(QStringLiteral("ddlSinifSube"), sinifDegeri, true) +
                                  QStringLiteral("<input type=\"submit\" id=\"btnListele\" value=\"Listele\">") +
                                  secim(QStringLiteral("dgListe_ddlDersAdiPazartesi_0"), secenekler, {}, QString())));
    }
    // Course teachers: the class chosen by the list button or by the list's postback.
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK04001.aspx")) {
        const int i = post ? sinifIndeksi(sinifDegeri) : -1;
        // True only when the button itself was sent. A postback from the class list fills the
        // course choices but leaves the table with its heading alone.
        const bool listele = post && f.contains(QStringLiteral("btnListele"));
        QStringList metinler = {QStringLiteral("Seçiniz")}, degerler = {QStringLiteral("0")};
        QList<QStringList> satirlar = {{"No", "Sınıf", "Öğretmen", "Ders"}};
        for (const Ders& d : dersler(i)) {
            metinler << d.secenek;
            degerler << QString::number(d.numara);
            if (listele)
                for (const QString& o : d.ogretmenler)
                    satirlar << QStringList{QString::number(satirlar.size()), siniflar()[i].metin, o, d.ad};
        }
        // sonHedef repeats the posted __EVENTTARGET, which shows whether a postback or the button
        // brought the page; the button leaves it empty.
        return html(QStringLiteral("Ders Öğretmenleri"),
                    form(yol, sinifSecimi(QStringLiteral("ddlSinifSube"), sinifDegeri, true) +
                                  QStringLiteral("<input type=\"submit\" id=\"btnListele\" name=\"btnListele\" value=\"Listele\">") +
                                  secim(QStringLiteral("ddlDersler"), metinler, degerler, QString()) +
                                  QStringLiteral("<span id=\"sonHedef\">%1</span>").arg(f.value("__EVENTTARGET"))) +
                        tablo(QStringLiteral("dgListe"), satirlar));
    }
    // Electives: every box has the value "on"; only the ticked ones are electives.
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK04003.aspx")) {
        QString t = QStringLiteral("<table id=\"dgListe\" border=\"1\"><tr><td>Seç</td><td>Ders</td></tr>");
        // Counts the heading as row 1, so the first box is dgListe__ctl2_chkSecim and the drama
        // course, third in the list, is ctl4.
        int r = 1;
        for (int s = 0; s < 2; ++s)
            for (const Ders& d : dersler(s)) {
                if (s == 1) continue;
                t += QStringLiteral("<tr><td><input type=\"checkbox\" id=\"dgListe__ctl%1_chkSecim\" value=\"on\"%2></td>"
                                    "<td>%3</td></tr>")
                         .arg(r + 1)
                         .arg(d.secmeli ? QStringLiteral(" checked") : QString(), d.secenek);
                ++r;
            }
        return html(QStringLiteral("Seçmeli Dersler"), t + QStringLiteral("</table>"));
    }
    // The student picture page: the class list only.
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK05001.aspx"))
        return html(QStringLiteral("Öğrenci Resim"), sinifSecimi(QStringLiteral("ddlResimSinifSube"), QString(), false));
    // The attendance page lists a class's students.
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK08001.aspx")) {
        // This page's field is ddlSinifiSube, not the ddlSinifSube of the course pages, so the
        // value read at the top does not serve here.
        const QString secili = f.value(QStringLiteral("ddlSinifiSube"));
        const int i = post ? sinifIndeksi(secili) : -1;
        QList<QStringList> satirlar = {{"No", "Sınıf", "T.C. Kimlik No", "Okul No", "Adı Soyadı"}};
        // The heading is already in satirlar, so its size is the next row number: the first
        // student found gets 1.
        for (const Ogrenci& o : ogrenciler())
            if (o.sinif == i)
                satirlar << QStringList{QString::number(satirlar.size()), siniflar()[i].metin, o.tc, QString::number(o.no),
                                        kac(o.adSoyad)};
        return html(QStringLiteral("Günlük Devamsızlık"),
                    form(yol, sinifSecimi(QStringLiteral("ddlSinifiSube"), secili, false) +
                                  QStringLiteral("<input type=\"submit\" name=\"btnListele\" title=\"Öğrencileri Listele\" value=\"Listele\">")) +
                        tablo(QStringLiteral("dgOgrenciListesi"), satirlar));
    }
    const QString ara = QStringLiteral("/IlkOgretim/OGR/IOG01001.aspx");
    if (yol == ara) {
        if (post) {
            // toInt() gives 0 for blank or non-numeric text, which matches no student, so the
            // search page is shown again. A search without a match keeps the student chosen
            // before.
            const int no = f.value(QStringLiteral("txtOgrNo")).toInt();
            for (qsizetype i = 0; i < ogrenciler().size(); ++i)
                if (ogrenciler()[i].no == no) {
                    seciliOgrenci_ = int(i);
                    return yonlendir("/IlkOgretim/OGR/IOG02001.aspx");
                }
        }
        return html(QStringLiteral("Öğrenci Arama"),
                    form(ara, kutu(QStringLiteral("txtOgrNo"), QString()) +
                                  QStringLiteral("<input type=\"submit\" id=\"btnAra\" value=\"Ara\">")));
    }
    // The comparison is case-sensitive, and the identity page's path is in lower case unlike its
    // neighbours. The branches below rely on this list having let through only these six paths.
    const bool ogrenciSayfasi = yol == QLatin1String("/IlkOgretim/OGR/IOG02001.aspx") ||
                                yol == QLatin1String("/IlkOgretim/OGR/iog02003.aspx") ||
                                yol == QLatin1String("/IlkOgretim/OGR/IOG02004.aspx") ||
                                yol == QLatin1String("/IlkOgretim/OGR/IOG02005.aspx") ||
                                yol == QLatin1String("/IlkOgretim/OGR/IOG02006.aspx") ||
                                yol == QLatin1String("/IlkOgretim/IOMResimGoster.aspx");
    // Tells the caller to try its own pages for this path.
    if (!ogrenciSayfasi) return std::nullopt;
    if (seciliOgrenci_ < 0) return yonlendir(ara.toUtf8());
    const Ogrenci& o = ogrenciler()[seciliOgrenci_];
    if (yol.endsWith(QLatin1String("IOMResimGoster.aspx"))) {
        // RGB32 takes the packed value from resimRengi() as it is.
        QImage resim(24, 32, QImage::Format_RGB32);
        resim.fill(resimRengi(o.no));
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        // JPEG is lossy even at quality 100, so a pixel read back may differ slightly from
        // resimRengi() and calls for a tolerance.
        resim.save(&b, "JPG", 100);
        return CannedReply::ok(b.data(), "image/jpeg");
    }
    QString tc = o.tc;
    // The switch is used up by one load of the general page, including the load that follows a
    // search redirect. The other student pages neither show the wrong number nor reset it.
    if (yol.endsWith(QLatin1String("IOG02001.aspx")) && yanlisTc) {
        yanlisTc = false;
        tc = QStringLiteral("99999999999");
    }
    QString govde = baslikSatiri(o, tc, ara);
    if (yol.endsWith(QLatin1String("IOG02001.aspx"))) {
        // Both lists use their texts as values. An empty dil marks nothing, and the blank first
        // entry then stands for it.
        govde += secim(QStringLiteral("ddlVelisi"), {"Anne", "Baba", "Dedesi"}, {}, o.velisi) +
                 secim(QStringLiteral("ddlYabanciDil"), {"", "İngilizce", "Almanca"}, {}, o.dil);
        // Unlike yanlisTc, this switch stays on until a test turns it off.
        if (!resimYok)
            govde += QStringLiteral("<img id=\"imgResim\" src=\"/IlkOgretim/IOMResimGoster.aspx\" width=\"48\">");
    } else if (yol.endsWith(QLatin1String("iog02003.aspx"))) {
        // Must keep the names of the list in sabitler(), which publishes these ids, and the order
        // of Ogrenci::nufus, since i indexes both.
        static const char* const nufus[] = {"Uyruk", "BabaAdi", "AnneAdi", "Cinsiyeti", "Ili", "Ilcesi", "MahalleKoy",
                                            "KayitNo", "VerilisTarihi", "KanGrubu", "DogumYeri", "DogumTarihi", "CiltNo",
                                            "AileSiraNo", "SiraNo", "MedeniHali", "Dini"};
        // Positions shown as choice lists: 0 is Uyruk, 3 Cinsiyeti, 4 Ili, 5 Ilcesi, 9 KanGrubu,
        // 15 MedeniHali and 16 Dini. The others are text boxes.
        const QList<int> secimler = {0, 3, 4, 5, 9, 15, 16};
        for (int i = 0; i < 17; ++i) {
            const QString id = QStringLiteral("nf") + QLatin1String(nufus[i]);
            govde += secimler.contains(i) ? tekSecim(id, o.nufus[i]) : kutu(id, o.nufus[i]);
        }
    } else {
        // Only the three family pages get this far, so the digit before the extension is enough: 4
        // is veli, 6 is anne and what remains, 5, is baba.
        const QStringList& v = yol.endsWith(QLatin1String("4.aspx"))   ? o.veli
                               : yol.endsWith(QLatin1String("6.aspx")) ? o.anne
                                                                       : o.baba;
        // The three pages share these ids, so only the path tells whose data is shown. Positions 3
        // and 4 are choice lists, as their ddl prefix says.
        const QStringList ids = {"txtTcNo", "txtAdi", "txtSoyadi", "ddlOgrenim", "ddlMeslek",
                                 "txtEposta", "txtEvTel", "txtIsTel", "txtCepTel"};
        for (int i = 0; i < 9; ++i) govde += (i == 3 || i == 4) ? tekSecim(ids[i], v[i]) : kutu(ids[i], v[i]);
    }
    return html(QStringLiteral("Öğrenci"), govde);
}

}  // namespace testsupport
