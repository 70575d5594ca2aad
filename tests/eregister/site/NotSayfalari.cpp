// The grade pages of the test site: the class grade page (class and course
// lists, the 14 grade-column boxes, the student table "dgListem" with its
// grade boxes and summary cells) and the student search by school number
// with the student's first-term table. Data from the JSON the test gives
// (aktarimVerisi, "notlar" and "donemNotlari").

#include "tests/eregister/site/TestSitesi.h"

#include <QJsonArray>

namespace testsupport {

namespace {

// The text serves as both label and value, so what the form posts back can be compared directly
// with the names in the data.
QString notSecenekleri(const QStringList& metinler, const QString& secili)
{
    QString s;
    for (const QString& m : metinler)
        s += QStringLiteral("<option value=\"%1\"%2>%1</option>").arg(htmlKac(m), m == secili ? QStringLiteral(" selected") : QString());
    return s;
}

// Paired by index with kSutunKutulari: entry 4 is "_txtPRJ1" and its check box is "chkProje1".
// Each suffix ends a box's id and is also the key of its grade in the data, so a change here
// affects the test data too.
const char* const kNotKutuEkleri[] = {"_txtY1",   "_txtY2",   "_txtY3",   "_txtY4",   "_txtPRJ1", "_txtPRJ2", "_txtDPRF1",
                                      "_txtDPRF2", "_txtDPRF3", "_txtPRF1", "_txtPRF2", "_txtPRF3", "_txtPRF4", "_txtPRF5"};

// The check boxes that show the 14 grade columns, in the boxes' order.
const char* const kSutunKutulari[] = {"chkSinav1",   "chkSinav2",   "chkSinav3", "chkSinav4", "chkProje1",
                                      "chkProje2",   "chkKatilim1", "chkKatilim2", "chkKatilim3", "chkGorev1",
                                      "chkGorev2",   "chkGorev3",   "chkGorev4", "chkGorev5"};

}  // namespace

// Serves the class grade page, then the search and the student's page, and returns nothing for
// other paths.
std::optional<CannedReply> TestSitesi::notSayfasi(const RecordedRequest& istek, const QString& yol, bool post)
{
    const auto alan = post ? formAlanlari(istek.body) : QHash<QString, QString>();
    const QJsonObject notlar = aktarim_.value(QStringLiteral("notlar")).toObject();
    if (yol == QLatin1String("/IlkOgretim/OKL/IOK06001.aspx")) {
        // Before a class is posted the first key is used. QJsonObject keeps its keys sorted, so
        // that is the first by name and not by the order in the data. With no classes it is empty.
        const QString sinif = alan.value(QStringLiteral("ddlNotSinifSube"), notlar.keys().value(0));
        const QJsonObject sinifVerisi = notlar.value(sinif).toObject();
        QStringList dersler{QStringLiteral("Seçiniz")};
        for (const QJsonValue& d : sinifVerisi.value(QStringLiteral("dersler")).toArray()) dersler << d.toString();
        const QString ders = alan.value(QStringLiteral("ddlNotDers"));
        QString kutular;
        // The ticks are drawn as they were posted, so the chosen columns stay ticked after
        // listing.
        for (const char* ad : kSutunKutulari)
            kutular += QStringLiteral("<input type=\"checkbox\" id=\"%1\" name=\"%1\"%2>")
                           .arg(QLatin1String(ad), alan.contains(QLatin1String(ad)) ? QStringLiteral(" checked") : QString());
        QString tablo;
        // A browser sends a button's name only when that button submitted the form. A post made
        // without it redraws the lists and shows no table.
        if (alan.contains(QStringLiteral("btnNotListele"))) {
            // The boxes of a column whose check box was not ticked are left out.
            const QJsonObject dersVerisi = sinifVerisi.value(QStringLiteral("notlar")).toObject().value(ders).toObject();
            // Positions of the summary cells within a row, which the grade boxes must step over.
            QList<int> ozetler;
            for (const QJsonValue& v : dersVerisi.value(QStringLiteral("ozetHucreleri")).toArray()) ozetler << v.toInt();
            tablo = QStringLiteral("<table id=\"dgListem\" border=\"1\"><tr><th>No</th><th>Adı Soyadı</th></tr>");
            int r = 0;
            for (const QJsonValue& o : dersVerisi.value(QStringLiteral("ogrenciler")).toArray()) {
                ++r;
                // Two leading cells and 14 grade cells leave room for seven summaries. A position
                // in "ozetHucreleri" must be below 23, as it is used as an index directly.
                QStringList hucreler(23);
                // The added space stays in the cell text, so a reader has to trim the number
                // before comparing it.
                hucreler[0] = o[QStringLiteral("no")].toString() + QStringLiteral(" ");
                hucreler[1] = htmlKac(o[QStringLiteral("ad")].toString());
                const QJsonArray ozetDegerleri = o[QStringLiteral("ozetler")].toArray();
                // Values are matched to positions by their order. If a student has fewer values
                // than there are positions, the remaining cells stay empty.
                for (int i = 0; i < ozetler.size(); ++i) hucreler[ozetler.at(i)] = ozetDegerleri.at(i).toString();
                const QJsonObject kutuDegerleri = o[QStringLiteral("kutular")].toObject();
                // The next cell to fill. With summaries at 6 and 7, the first four boxes take
                // cells 2 to 5 and the fifth takes 8.
                int h = 2;
                for (int i = 0; i < 14; ++i) {
                    const char* ek = kNotKutuEkleri[i];
                    while (ozetler.contains(h)) ++h;
                    // r was already raised, so the first student's ids begin with
                    // "dgListem__ctl2".
                    const QString id = QStringLiteral("dgListem__ctl%1%2").arg(r + 1).arg(QLatin1String(ek));
                    // The cell stays empty but is still counted, so hiding a column does not shift
                    // the ones after it.
                    if (!alan.contains(QLatin1String(kSutunKutulari[i]))) {
                        ++h;
                        continue;
                    }
                    hucreler[h++] = QStringLiteral("<input type=\"text\" id=\"%1\" name=\"%1\" value=\"%2\" size=\"3\">")
                                        .arg(id, htmlKac(kutuDegerleri.value(QLatin1String(ek)).toString()));
                }
                tablo += QStringLiteral("<tr><td>") + hucreler.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
            }
            tablo += QStringLiteral("</table>");
        }
        return sayfa(QStringLiteral("notlar.html"), {{QStringLiteral("YOL"), yol},
                                                     {QStringLiteral("SINIFLAR"), notSecenekleri(notlar.keys(), sinif)},
                                                     {QStringLiteral("DERSLER"), notSecenekleri(dersler, ders)},
                                                     {QStringLiteral("KUTULAR"), kutular},
                                                     {QStringLiteral("TABLO"), tablo}});
    }

    const QString arama = QStringLiteral("/IlkOgretim/OGR/IOG07001.aspx");
    // From here on this name hides the method itself within the function.
    const QString notSayfasi = QStringLiteral("/IlkOgretim/OGR/IOG07002.aspx");
    const QJsonObject donem = aktarim_.value(QStringLiteral("donemNotlari")).toObject();
    if (yol == arama || yol == notSayfasi) {
        if (post && yol == arama && alan.value(QStringLiteral("notArama")) == QLatin1String("no")) {
            // Kept for the next request, since the redirect carries no number. Any number is
            // accepted here; one without data shows up on the next page as an empty number and no
            // table.
            notOgrencisi_ = alan.value(QStringLiteral("txtNotOkulNo"));
            CannedReply r;
            r.raw = "HTTP/1.1 302 Found\r\nLocation: " + notSayfasi.toUtf8() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            return r;
        }
        QString tc, tablo;
        if (yol == notSayfasi && donem.contains(notOgrencisi_)) {
            const QJsonObject o = donem.value(notOgrencisi_).toObject();
            tc = o.value(QStringLiteral("tc")).toString();
            // The course rows between a title row, a heading row and a total row,
            // inside an outer table.
            tablo = QStringLiteral("<table id=\"tblDonemDis\"><tr><td><div><table id=\"tblDonem1\" border=\"1\">"
                                   "<tr><td colspan=\"21\">I. Dönem</td></tr><tr><th>Ders</th></tr>");
            // Each course is an array of cell texts, written in its own order. A JSON number in it
            // would come out as an empty cell, so grades must be given as text.
            for (const QJsonValue& satir : o.value(QStringLiteral("dersler")).toArray()) {
                QStringList h;
                for (const QJsonValue& v : satir.toArray()) h << htmlKac(v.toString());
                tablo += QStringLiteral("<tr><td>") + h.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
            }
            // The total row has a single cell, unlike the course rows. The closing tags undo the
            // inner table, the div and the outer table in that order.
            tablo += QStringLiteral("<tr><td>Toplam</td></tr></table></div></td></tr></table>");
        }
        return sayfa(QStringLiteral("ogrencinot.html"),
                     {{QStringLiteral("ARAMA"), arama}, {QStringLiteral("TC"), tc}, {QStringLiteral("TABLO"), tablo}});
    }
    return std::nullopt;
}

}  // namespace testsupport
