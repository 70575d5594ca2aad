// The transfer pages of the test site: the daily attendance page with its
// save, the student search by T.C. with the general and excused-absence
// pages, and the absence-warning page. Their data come from the JSON the
// test gives (aktarimVerisi); what the attendance page saves can be read back
// through GET /__state.

#include "tests/eregister/site/TestSitesi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

namespace testsupport {

namespace {

// Without degerler each text is also its option's value. When degerler is given it needs an entry
// for each text, because at(i) does not check the range. The selected option is found by value,
// not by text, and a value that matches nothing marks no option.
QString secenekler(const QStringList& metinler, const QString& secili, const QStringList& degerler = {})
{
    QString s;
    for (int i = 0; i < metinler.size(); ++i) {
        const QString deger = degerler.isEmpty() ? metinler.at(i) : degerler.at(i);
        // One arg call with several strings replaces them in a single pass, so a percent sign in a
        // class name is not taken for a placeholder.
        s += QStringLiteral("<option value=\"%1\"%2>%3</option>")
                 .arg(htmlKac(deger), deger == secili ? QStringLiteral(" selected") : QString(), htmlKac(metinler.at(i)));
    }
    return s;
}

// Cell contents go in unescaped because the attendance page passes input tags through here.
// Callers must run names and other free text through htmlKac first.
QString hucreler(const QStringList& l, const char* etiket = "td")
{
    QString s = QStringLiteral("<tr>");
    for (const QString& h : l) s += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(etiket), h);
    return s + QStringLiteral("</tr>");
}

// Paired by index with kBayraklar. A flag string holds one letter for each ticked box, so "TG"
// means the first and the fourth.
const char* const kKutular[] = {"chkTamGun", "chkYarimGun", "chkNobet", "chkGec"};
const char kBayraklar[] = {'T', 'Y', 'N', 'G'};

}  // namespace

// Replaces the data and forgets earlier saves and page counts, so a test that calls it again reads
// back just what was saved since.
void TestSitesi::aktarimVerisi(const QJsonObject& veri)
{
    QMutexLocker kilit(&mutex_);
    aktarim_ = veri;
    devamBayraklari_.clear();
    const QJsonObject devam = veri.value(QStringLiteral("devam")).toObject();
    // The outer key is already "class|date" and the inner one the T.C. number. Joined they give
    // "class|date|number", the same key the attendance page builds.
    for (auto it = devam.begin(); it != devam.end(); ++it) {
        const QJsonObject gun = it.value().toObject();
        for (auto o = gun.begin(); o != gun.end(); ++o) devamBayraklari_.insert(it.key() + u'|' + o.key(), o.value().toString());
    }
    kaydedilenler_.clear();
    tcOkumalari_.clear();
}

// Turns the flat keys back into the nested form that aktarimVerisi takes. It holds saved rows
// only, not the flags the test supplied, and a row saved with no box ticked appears with an empty
// string.
QJsonObject TestSitesi::kaydedilenDevam() const
{
    QMutexLocker kilit(&mutex_);
    QJsonObject sonuc;
    for (auto it = kaydedilenler_.begin(); it != kaydedilenler_.end(); ++it) {
        // Splitting at the last bar keeps the "class|date" part whole.
        const int ayrac = it.key().lastIndexOf(u'|');
        // value() returns a copy, so the day's object is fetched, extended and put back. For a new
        // day it starts empty.
        QJsonObject gun = sonuc.value(it.key().left(ayrac)).toObject();
        gun.insert(it.key().mid(ayrac + 1), it.value());
        sonuc.insert(it.key().left(ayrac), gun);
    }
    return sonuc;
}

// Tries its own pages in turn and passes other paths to notSayfasi, whose empty result means that
// no page matched. Missing data read as empty values, so a page is still drawn without them.
std::optional<CannedReply> TestSitesi::aktarimSayfasi(const RecordedRequest& istek, const QString& yol, bool post)
{
    const QJsonArray ogrenciler = aktarim_.value(QStringLiteral("ogrenciler")).toArray();
    // Returns an empty object for an unknown number. The search tests for that; the student page
    // just shows blank fields.
    const auto ogrenci = [&](const QString& tc) {
        for (const QJsonValue& o : ogrenciler)
            if (o[QStringLiteral("tc")].toString() == tc) return o.toObject();
        return QJsonObject();
    };
    // Empty on a GET, so the lookups below give empty strings and the page is drawn as if nothing
    // had been chosen.
    const auto alan = post ? formAlanlari(istek.body) : QHash<QString, QString>();

    if (yol == QLatin1String("/IlkOgretim/OKL/IOK08001.aspx") || yol == QLatin1String("/OkulOncesi/OKL/AOK08001.aspx")) {
        QStringList subeler;
        for (const QJsonValue& v : aktarim_.value(QStringLiteral("subeler")).toArray()) subeler << v.toString();
        const QString tarih = alan.value(QStringLiteral("txtTarih"));
        const QString sube = alan.value(QStringLiteral("ddlSinifiSube"));
        QList<QJsonObject> listelenen;
        // Without a date nobody is listed, and a save then has no rows to work on.
        if (post && !tarih.isEmpty())
            for (const QJsonValue& o : ogrenciler)
                if (o[QStringLiteral("sube")].toString() == sube) listelenen << o.toObject();
        if (post && alan.value(QStringLiteral("hdnYoklamaIslem")) == QLatin1String("Kaydet")) {
            // The save: the four boxes of every chosen row.
            for (int r = 0; r < listelenen.size(); ++r) {
                // Row numbers start at 0 and match those of the drawn table, because both loops
                // walk listelenen in the same order. That holds only while the posted class is the
                // one the table was drawn for.
                if (alan.value(QStringLiteral("dgListe_hdnSecim_%1").arg(r)) != QLatin1String("1")) continue;
                QString bayrak;
                // Browsers send a check box only when it is ticked, so the presence of the field
                // is the test. With no box ticked bayrak stays empty, and saving it clears the
                // earlier flags.
                for (int k = 0; k < 4; ++k)
                    if (alan.contains(QStringLiteral("dgListe_%1_%2").arg(QLatin1String(kKutular[k])).arg(r)))
                        bayrak += QLatin1Char(kBayraklar[k]);
                const QString anahtar = sube + u'|' + tarih + u'|' + listelenen.at(r)[QStringLiteral("tc")].toString();
                // This map feeds the table drawn below, so the save must come first for the reply
                // to show the new ticks. The second map keeps saves apart for kaydedilenDevam.
                devamBayraklari_.insert(anahtar, bayrak);
                kaydedilenler_.insert(anahtar, bayrak);
            }
        }
        QString tablo;
        // "Seçiniz" is posted as an ordinary class name, so choosing it with a date gives a table
        // with headings and no students.
        if (post && !tarih.isEmpty() && !sube.isEmpty()) {
            tablo = QStringLiteral("<table id=\"dgListe\" border=\"1\">") +
                    hucreler({"Sıra", "Adı Soyadı", "T.C. Kimlik No", "Okul No", "Tam Gün", "Yarım Gün", "Nöbetçi", "Geç"}, "th");
            for (int r = 0; r < listelenen.size(); ++r) {
                const QJsonObject& o = listelenen.at(r);
                const QString bayrak =
                    devamBayraklari_.value(sube + u'|' + tarih + u'|' + o[QStringLiteral("tc")].toString());
                QStringList h{QString::number(r + 1),
                              htmlKac(o[QStringLiteral("ad")].toString() + u' ' + o[QStringLiteral("soyad")].toString()),
                              o[QStringLiteral("tc")].toString(), o[QStringLiteral("no")].toString()};
                for (int k = 0; k < 4; ++k) {
                    const QString id = QStringLiteral("dgListe_%1_%2").arg(QLatin1String(kKutular[k])).arg(r);
                    h << QStringLiteral("<input type=\"checkbox\" id=\"%1\" name=\"%1\"%2>")
                             .arg(id, bayrak.contains(QLatin1Char(kBayraklar[k])) ? QStringLiteral(" checked") : QString());
                }
                // Added to the last cell and not as a new one, so the row keeps the eight cells of
                // its heading. It is drawn empty, and the row is saved only if the page sets it to
                // 1 before posting.
                h.last() += QStringLiteral("<input type=\"hidden\" id=\"dgListe_hdnSecim_%1\" name=\"dgListe_hdnSecim_%1\" value=\"\">").arg(r);
                tablo += hucreler(h);
            }
            tablo += QStringLiteral("</table>");
        }
        return sayfa(QStringLiteral("devam.html"), {{QStringLiteral("FORM"), QStringLiteral("frmYoklama")},
                                                    {QStringLiteral("YOL"), yol},
                                                    {QStringLiteral("TARIH"), htmlKac(tarih)},
                                                    {QStringLiteral("SUBELER"), secenekler(QStringList{QStringLiteral("Seçiniz")} + subeler, sube)},
                                                    {QStringLiteral("LISTELE"), QStringLiteral("Öğrencileri Listele")},
                                                    {QStringLiteral("KAYDET"), QStringLiteral("hdnYoklamaIslem")},
                                                    {QStringLiteral("TABLO"), tablo}});
    }

    // The preschool and primary pages differ only in path prefix and in the id of the header
    // element, so one block serves both.
    const bool anaokulu = yol.startsWith(QLatin1String("/OkulOncesi/"));
    const QString on = anaokulu ? QStringLiteral("/OkulOncesi/OGR/AOG") : QStringLiteral("/IlkOgretim/OGR/IOG");
    const QString span = anaokulu ? QStringLiteral("AOMPageHeader1_lblOgrenciTCNo") : QStringLiteral("IOMPageHeader1_lblOgrenciTCNo");
    if (yol == on + QLatin1String("01001.aspx")) {
        QString mesaj;
        if (post && alan.value(QStringLiteral("aramaTuru")) == QLatin1String("tc")) {
            const QJsonObject o = ogrenci(alan.value(QStringLiteral("txtOgrTCAra")));
            if (!o.isEmpty()) {
                // The redirect carries no student, so the choice is kept here for the next page. A
                // search must therefore come before the student pages, and the latest successful
                // one wins.
                seciliOgrenci_ = o[QStringLiteral("tc")].toString();
                CannedReply r;
                const QByteArray hedef =
                    (on + QLatin1String(o[QStringLiteral("ozurSayfasi")].toBool() ? "02013.aspx" : "02012.aspx")).toUtf8();
                // A complete reply written by hand: the empty line ends the headers, and the zero
                // length tells the client that no body follows.
                r.raw = "HTTP/1.1 302 Found\r\nLocation: " + hedef + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                return r;
            }
            // A failed search falls through to the search page with this message and leaves the
            // earlier choice as it was.
            mesaj = QStringLiteral("Öğrenci bulunamadı.");
        }
        return sayfa(QStringLiteral("ogrenciara.html"), {{QStringLiteral("YOL"), yol},
                                                         {QStringLiteral("OPT"), QStringLiteral("rbTCKimlikIle")},
                                                         {QStringLiteral("TC"), QStringLiteral("txtOgrTCAra")},
                                                         {QStringLiteral("ARA"), QStringLiteral("btnOgrAra")},
                                                         {QStringLiteral("MESAJ"), mesaj}});
    }
    if (yol == on + QLatin1String("02012.aspx") || yol == on + QLatin1String("02013.aspx")) {
        const QJsonObject o = ogrenci(seciliOgrenci_);
        // Only this printed number is replaced by the fault; o was already found with the real
        // one, so name and rows stay the student's own. The counter starts at 0 and is raised
        // after the comparison, so the first load is wrong and the second is right. Students not
        // listed under "yanlisTC" are not counted.
        QString tc = seciliOgrenci_;
        // The header fault: another student's number until the page is loaded again.
        if (aktarim_.value(QStringLiteral("yanlisTC")).toArray().contains(tc) && tcOkumalari_[tc]++ == 0)
            tc = QStringLiteral("99999999990");
        QString tablo;
        if (yol.endsWith(QLatin1String("02013.aspx"))) {
            tablo = QStringLiteral("<table id=\"tblOzurluDevam\" border=\"1\">") +
                    hucreler({"Sıra", "Başlangıç", "Türü", "Gün"}, "th");
            int sira = 0;
            // "gun" goes through a variant, so the data may give it as a number or as text;
            // toString() alone would turn a number into an empty cell.
            for (const QJsonValue& z : o[QStringLiteral("ozurler")].toArray())
                tablo += hucreler({QString::number(++sira), z[QStringLiteral("ilk")].toString(),
                                   htmlKac(z[QStringLiteral("tur")].toString()), z[QStringLiteral("gun")].toVariant().toString()});
            tablo += QStringLiteral("</table>");
        }
        return sayfa(QStringLiteral("ogrencisayfasi.html"),
                     {{QStringLiteral("SPAN"), span}, {QStringLiteral("TC"), tc},
                      {QStringLiteral("ARAMA"), on + QStringLiteral("01001.aspx")},
                      {QStringLiteral("AD"), htmlKac(o[QStringLiteral("ad")].toString() + u' ' + o[QStringLiteral("soyad")].toString())},
                      {QStringLiteral("BASLIK"), yol.endsWith(QLatin1String("02013.aspx")) ? QStringLiteral("Özürlü Devamsızlıklar")
                                                                                          : QStringLiteral("Genel Bilgiler")},
                      {QStringLiteral("TABLO"), tablo}});
    }

    if (yol == QLatin1String("/IlkOgretim/OKL/IOK08002.aspx")) {
        const QString bant = alan.value(QStringLiteral("ddlUyariDilimi"));
        QStringList metinler{QStringLiteral("Seçiniz")}, degerler{QStringLiteral("0")};
        // Four bands unless the data give another number. The list then has five options, with
        // values 0 to 4.
        const int bantSayisi = aktarim_.value(QStringLiteral("bantSayisi")).toInt(4);
        for (int k = 1; k <= bantSayisi; ++k) {
            metinler << QStringLiteral("%1. Uyarı").arg(k);
            degerler << QString::number(k);
        }
        QString tablo;
        // An empty value, "0" or text that is not a number gives no table.
        if (post && bant.toInt() > 0) {
            tablo = QStringLiteral("<table id=\"dgListe\" border=\"1\">") +
                    hucreler({"Sıra", "Sınıf Şube", "Okul No", "T.C. Kimlik No", "Adı Soyadı", "Toplam"}, "th");
            int sira = 0;
            // "bant" is a number in the data and is compared as text with the posted value.
            // "toplam" must be text, since toString() on a JSON number gives an empty string. Only
            // matching rows are numbered.
            for (const QJsonValue& u : aktarim_.value(QStringLiteral("uyarilar")).toArray())
                if (QString::number(u[QStringLiteral("bant")].toInt()) == bant)
                    tablo += hucreler({QString::number(++sira), htmlKac(u[QStringLiteral("sube")].toString()),
                                       u[QStringLiteral("no")].toString(), u[QStringLiteral("tc")].toString(),
                                       htmlKac(u[QStringLiteral("adsoyad")].toString()), u[QStringLiteral("toplam")].toString()});
            tablo += QStringLiteral("</table>");
        }
        return sayfa(QStringLiteral("uyari.html"), {{QStringLiteral("YOL"), yol},
                                                    {QStringLiteral("BANTLAR"), secenekler(metinler, bant, degerler)},
                                                    {QStringLiteral("TABLO"), tablo}});
    }
    return notSayfasi(istek, yol, post);
}

}  // namespace testsupport
