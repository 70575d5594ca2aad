/*
 * Moves students between two dormitory rooms and the list of those without a room, first in memory
 * and then in the database. The loaders fill the model's rows and remember each student's stored
 * placement in `yerler`; drops and swaps then change rows only and set `degisti`. A row's position
 * is the bed number, so a move is stored only when the save turns positions back into beds. The
 * save first refuses a placement that gives one bed to two students, then compares each listed
 * student with `yerler` and writes those who differ. A room must therefore be loaded before it is
 * changed or saved.
 */
#include "rooms/OdaDegistirme.h"

#include "platform/text/TurkishText.h"
#include "rooms/YerlesimDegisimi.h"
#include "rooms/YerlesimKurali.h"

#include <map>
#include <memory>
#include <set>

namespace rooms {

QString TasimaMesaji(TasimaSonucu s)
{
    switch (s) {
    case TasimaSonucu::AyniOda: return QStringLiteral("Aynı odaya öğrenci taşıma işlemi yapılamaz.");
    case TasimaSonucu::ErkekOdasi: return QStringLiteral("Erkekler için ayrılmış odaya kız öğrenci atanamaz.");
    case TasimaSonucu::KizOdasi: return QStringLiteral("Kızlar için ayrılmış odaya erkek öğrenci atanamaz.");
    case TasimaSonucu::CinsiyetYok:
        return QStringLiteral("Cinsiyeti kayıtlı olmayan öğrenci, bir cinsiyete ayrılmış odaya atanamaz.");
    case TasimaSonucu::Kaydirilamaz:
        return QStringLiteral("Öğrencinin taşınacağı yataktan sonraki öğrencileri kaydırma yapılamıyor. "
                              "Öğrenciyi başka yatağa taşıyınız.");
    // Tasindi and Yok end here, so a caller can show the result whenever it is not empty.
    default: return {};
    }
}

// The result is also used as an index into the three sentence endings in OdaYukle, so nothing
// outside 0 to 2 may come through: a stored 2 gives "2", a stored 5 gives "".
QString OdaCinsiyetKodu(const db::Value& odaCinsiyet)
{
    const qint64 c = odaCinsiyet.asInt();
    return (c >= 0 && c <= 2) ? QString::number(c) : QString();
}

// `c` is the room's code and `g` the student's gender. Code "0" admits everyone, including a
// student with no gender on record. Once the matching pairs have returned, a reserved room has two
// refusals left: "1" with "K" gives ErkekOdasi, while "1" with an empty gender gives CinsiyetYok.
TasimaSonucu CinsiyetKurali(const QString& c, const QString& g)
{
    if (c == QLatin1String("0") || (g == QLatin1String("E") && c == QLatin1String("1")) ||
        (g == QLatin1String("K") && c == QLatin1String("2")))
        return TasimaSonucu::Tasindi;
    if (c == QLatin1String("1")) return g == QLatin1String("K") ? TasimaSonucu::ErkekOdasi : TasimaSonucu::CinsiyetYok;
    if (c == QLatin1String("2")) return g == QLatin1String("E") ? TasimaSonucu::KizOdasi : TasimaSonucu::CinsiyetYok;
    return TasimaSonucu::Yok;
}

// Finds the first free row from `baslangic` on and returns the row before it. With rows 1 to 3
// taken, row 4 free and a start at 2, the result is 3: rows 2 and 3 have to move. If the start row
// itself is free the result is `baslangic` - 1, which makes the shift that follows an empty loop.
int KaydirmaSonu(int satirSayisi, int baslangic, const std::function<bool(int)>& dolu)
{
    for (int r = std::max(1, baslangic); r <= satirSayisi; ++r)
        if (!dolu(r)) return r - 1;
    // -1 cannot be confused with a real result: a free row 1 gives 0.
    return -1;
}

int OdaDegistirmeModeli::KaydirmaSonuBul(Liste l, int baslangic) const
{
    return KaydirmaSonu(satirSayisi(l), baslangic, [&](int r) { return satir(l, r).dolu; });
}

// Runs from the bottom up so that a row is copied down before the one above overwrites it. For
// rows 2 to 3, row 3 goes to row 4 and then row 2 to row 3, leaving row 2 empty for the newcomer.
// Index r is row r + 1, and a step whose target row does not exist is skipped.
void OdaDegistirmeModeli::SatirlariKaydir(Liste l, int ilk, int son)
{
    auto& v = listeler[size_t(l)];
    for (int r = son; r >= ilk; --r) {
        if (r < 1 || r >= int(v.size())) continue;
        v[size_t(r)] = v[size_t(r - 1)];
        v[size_t(r - 1)] = DegisenOgrenci{};
    }
}

// Checks the source row, then the target, and only then shifts, places the student and clears his
// old row. A refused drop leaves the students where they were and does not set `degisti`.
TasimaSonucu OdaDegistirmeModeli::Birak(Liste kaynak, int kaynakSatir, Liste hedef, int hedefSatir)
{
    if (kaynak == hedef) return TasimaSonucu::Yok;
    if (kaynakSatir < 1 || kaynakSatir > satirSayisi(kaynak) || !satir(kaynak, kaynakSatir).dolu)
        return TasimaSonucu::Yok;
    const DegisenOgrenci ogrenci = satir(kaynak, kaynakSatir);
    auto& h = listeler[size_t(hedef)];
    int d = hedefSatir;
    if (hedef == kOdasizlar) {
        // The list without rooms has no fixed length. The empty row added at its end means the
        // search for a free row below succeeds, so Kaydirilamaz can only come from a room.
        h.push_back(DegisenOgrenci{});
        if (d == 0) return TasimaSonucu::Yok;
        // A drop below the last row (-1) takes the row just added: with 5 rows before the drop,
        // the student goes to row 6.
        if (d < 0 || d > int(h.size())) d = int(h.size());
    } else {
        // A side without beds, or with no room loaded, has no row to receive a student.
        if (h.empty()) return TasimaSonucu::Yok;
        const GosterilenOda& hedefOda = odalar[size_t(hedef)];
        if (kaynak != kOdasizlar) {
            const GosterilenOda& kaynakOda = odalar[size_t(kaynak)];
            if (text::turkishEquals(kaynakOda.bina, hedefOda.bina) && text::turkishEquals(kaynakOda.kat, hedefOda.kat) &&
                text::turkishEquals(kaynakOda.oda, hedefOda.oda))
                return TasimaSonucu::AyniOda;
        }
        // The gender rule comes before the row check, so a drop on the header of a reserved room
        // still tells the user why the student cannot go there.
        const TasimaSonucu kural = CinsiyetKurali(hedefOda.cinsiyetKodu, ogrenci.cinsiyet);
        if (kural != TasimaSonucu::Tasindi) return kural;
        if (d < 1 || d > int(h.size())) return TasimaSonucu::Yok;
    }
    const int son = KaydirmaSonuBul(hedef, d);
    if (son == -1) return TasimaSonucu::Kaydirilamaz;
    SatirlariKaydir(hedef, d, son);
    h[size_t(d - 1)] = ogrenci;
    // The old row stays as a free bed. Closing the gap would change the bed numbers of everyone
    // below it.
    listeler[size_t(kaynak)][size_t(kaynakSatir - 1)] = DegisenOgrenci{};
    degisti = true;
    return TasimaSonucu::Tasindi;
}

// Swaps whole rows, free beds included, so a student can step into an empty bed. Row n is index n
// - 1, hence the indexes n - 1 and n - 2; row 1 has nothing above it.
bool OdaDegistirmeModeli::Yukari(Liste l, int satirNo)
{
    auto& v = listeler[size_t(l)];
    if (satirNo <= 1 || satirNo > int(v.size())) return false;
    std::swap(v[size_t(satirNo - 1)], v[size_t(satirNo - 2)]);
    degisti = true;
    return true;
}

// The counterpart of Yukari: index `satirNo` is already the row below, so the last row has to be
// refused.
bool OdaDegistirmeModeli::Asagi(Liste l, int satirNo)
{
    auto& v = listeler[size_t(l)];
    if (satirNo < 1 || satirNo >= int(v.size())) return false;
    std::swap(v[size_t(satirNo - 1)], v[size_t(satirNo)]);
    degisti = true;
    return true;
}

namespace {

// The readers below take these columns by position: ogrenciOku uses 0 to 5, YeriHatirla 0 and 5 to
// 10. A new column belongs at the end, or both must change. The LEFT JOIN keeps a boarding row
// that has no match in OgrenciGenel. The text ends in a space because the callers append their
// WHERE to it.
const char* kOgrenciSecimi =
    "SELECT OgrenciKonaklik.A_Ogr_Konaklik_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, OgrenciGenel.Ogr_Sinif, "
    "OgrenciGenel.Ogr_Nufus_Cinsiyet, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_Ogr_Bina_No, "
    "OgrenciKonaklik.A_Ogr_Kat_No, OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.rowid, OgrenciKonaklik.A_Ogr_Dolap_No "
    "FROM OgrenciKonaklik "
    "LEFT JOIN OgrenciGenel "
    "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No ";

// The student's placement as the row holds it, remembered for the save with
// the row's identity (read with it): a student deleted and made again under
// his number since is another record, never moved in his place.
void YeriHatirla(core::YuklenenDegerler& yerler, const db::Recordset& rs)
{
    // The locker is remembered along with the bed because Kaydet compares both with the row
    // number.
    yerler.hatirla({rs.fields(0).value()},
                   {{QStringLiteral("A_Ogr_Konaklik_No"), rs.fields(0).value()},
                    {QStringLiteral("A_Ogr_Yatak_No"), rs.fields(5).value()},
                    {QStringLiteral("A_Ogr_Bina_No"), rs.fields(6).value()},
                    {QStringLiteral("A_Ogr_Kat_No"), rs.fields(7).value()},
                    {QStringLiteral("A_Ogr_Oda_No"), rs.fields(8).value()},
                    {QStringLiteral("A_Ogr_Dolap_No"), rs.fields(10).value()}},
                   rs.fields(9).value().asInt());
}

}  // namespace

// Expects a row of kOgrenciSecimi. `yatak` stays text, so an empty or non-numeric bed survives for
// OdaYukle to sort out.
DegisenOgrenci OdaDegistirme::ogrenciOku(const db::Recordset& rs)
{
    DegisenOgrenci o;
    o.dolu = true;
    o.konaklikNo = rs.fields(0).asInt();
    o.adi = core::Metin(rs.fields(1).value());
    o.soyadi = core::Metin(rs.fields(2).value());
    o.sinif = core::Metin(rs.fields(3).value());
    o.cinsiyet = core::Metin(rs.fields(4).value());
    o.yatak = core::Metin(rs.fields(5).value());
    return o;
}

// Oda holds rows for single rooms, so the grouping is what lists each building once.
QStringList OdaDegistirme::Binalar()
{
    QStringList out;
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Bina_No FROM Oda WHERE ODA_Turu='Y' GROUP BY ODA_Bina_No"));
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

QStringList OdaDegistirme::Katlar(const QString& bina)
{
    QStringList out;
    db::Recordset rs = v_.query(
        QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Turu='Y' GROUP BY ODA_Kat_No"), {bina});
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

QStringList OdaDegistirme::Odalar(const QString& bina, const QString& kat)
{
    QStringList out;
    db::Recordset rs = v_.query(QStringLiteral("SELECT ODA_Oda_No FROM Oda WHERE ODA_Kat_No=? AND ODA_Bina_No=? "
                                               "AND ODA_Turu='Y' GROUP BY ODA_Oda_No"),
                                {kat, bina});
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

// Empties the side, reads the room, makes one free row per bed and then seats the students in
// three steps: valid beds first, beds above the count next, and the rest into `sorunlular`.
// Unsaved moves on this side are lost.
int OdaDegistirme::OdaYukle(OdaDegistirmeModeli& m, Liste l, const QString& bina, const QString& kat,
                            const QString& oda)
{
    auto& liste = m.listeler[size_t(l)];
    auto& sorunlu = m.sorunlular[size_t(l)];
    GosterilenOda& g = m.odalar[size_t(l)];
    liste.clear();
    sorunlu.clear();
    g = GosterilenOda{};
    // Keeps the room and its students within one read transaction, so the bed count and the
    // placements belong together.
    db::Transaction okuma(v_, db::Transaction::Read);
    db::Recordset o = v_.query(QStringLiteral("SELECT ODA_Yatak_Sayisi, ODA_CINSIYET FROM Oda "
                                              "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?"),
                               {bina, kat, oda});
    int n = 0;
    if (!o.eof()) {
        // An empty or negative bed count gives a room without rows instead of a huge size in the
        // `assign` below.
        n = int(std::max<qint64>(0, o.fields(0).asInt()));
        static const char* sonlar[] = {" öğrenci için ayrılmıştır.", " erkek öğrenci için ayrılmıştır.",
                                       " kız öğrenci için ayrılmıştır."};
        g.cinsiyetKodu = OdaCinsiyetKodu(o.fields(1).value());
        if (!g.cinsiyetKodu.isEmpty())
            g.bilgi = QStringLiteral(" Bu oda ") + QString::number(n) + QString::fromUtf8(sonlar[g.cinsiyetKodu.toInt()]);
        // Tells a room with no beds from one that is not stored; Yenile relies on this when the
        // list is empty.
        g.var = true;
    }
    g.bina = bina;
    g.kat = kat;
    g.oda = oda;
    g.yatakSayisi = n;
    liste.assign(size_t(n), DegisenOgrenci{});

    db::Recordset rs = v_.query(QString::fromUtf8(kOgrenciSecimi) +
                                    QStringLiteral("WHERE OgrenciKonaklik.A_Ogr_Bina_No=? AND OgrenciKonaklik.A_Ogr_Kat_No=? "
                                                   "AND OgrenciKonaklik.A_Ogr_Oda_No=? "
                                                   "ORDER BY OgrenciKonaklik.A_Ogr_Konaklik_No"),
                                {bina, kat, oda});
    // Students with a bed above the count wait until the others are seated, or they could take a
    // bed whose owner comes later in the reading. In a room of 4 with stored beds 1, 6 and 2, the
    // student of bed 6 waits and then gets row 3.
    std::vector<DegisenOgrenci> tasan;
    int sayi = 0;
    for (; !rs.eof(); rs.moveNext()) {
        DegisenOgrenci ogr = ogrenciOku(rs);
        YeriHatirla(m.yerler, rs);
        ++sayi;
        bool ok = false;
        const int b = ogr.yatak.toInt(&ok);
        // When two students have the same stored bed, the lower boarding number keeps it, as the
        // query sorts by that number. The other one goes to `sorunlu`, like a bed that is 0,
        // negative or not a number.
        if (ok && b >= 1 && b <= n && !liste[size_t(b - 1)].dolu)
            liste[size_t(b - 1)] = ogr;
        else if (ok && b > n)
            tasan.push_back(ogr);
        else
            sorunlu.push_back(ogr);
    }
    // Beds above the room's count take the free beds, from the first on.
    for (DegisenOgrenci& ogr : tasan) {
        bool yer = false;
        for (auto& s : liste)
            if (!s.dolu) {
                s = ogr;
                yer = true;
                break;
            }
        if (!yer) sorunlu.push_back(ogr);
    }
    // Counts the students read, including those without a row on the list.
    return sayi;
}

void OdaDegistirme::OdasizlariYukle(OdaDegistirmeModeli& m)
{
    auto& liste = m.listeler[kOdasizlar];
    liste.clear();
    db::Recordset rs = v_.query(QString::fromUtf8(kOgrenciSecimi) +
                                QStringLiteral("WHERE OgrenciKonaklik.A_Ogr_Oda_No='' OR OgrenciKonaklik.A_Ogr_Oda_No IS NULL "
                                               "ORDER BY OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        liste.push_back(ogrenciOku(rs));
        YeriHatirla(m.yerler, rs);
    }
    // This row has `dolu` false, so the check and the save pass over it.
    if (liste.empty()) liste.push_back(DegisenOgrenci{});
}

// Works out one final place per student, adds the beds that others keep, and looks for two
// students under one room and bed key. It reads only the model and `kalanlar`, and stops at the
// first clash.
QString CiftYatakKontrolu(const OdaDegistirmeModeli& m, const std::vector<KalanYatak>& kalanlar)
{
    // Student -> (list, row) of the row that is written last for him.
    std::map<qint64, std::pair<Liste, int>> son;
    // A later list overwrites an earlier one. A student on row 3 of the second room and row 5 of
    // the first counts as being on row 5 of the first. Kaydet builds the same map, and the two
    // orders must stay equal, or the placement checked would not be the one written.
    for (Liste l : {kIkinciOda, kBirinciOda, kOdasizlar}) {
        const auto& liste = m.listeler[size_t(l)];
        for (int r = 1; r <= int(liste.size()); ++r)
            if (liste[size_t(r - 1)].dolu) son[liste[size_t(r - 1)].konaklikNo] = {l, r};
    }
    struct Yer {
        qint64 no;
        QString bina, kat, oda;
        int yatak;
    };
    std::vector<Yer> yerler;
    for (const auto& [no, yer] : son) {
        if (yer.first == kOdasizlar) continue;
        const GosterilenOda& g = m.odalar[size_t(yer.first)];
        yerler.push_back({no, g.bina, g.kat, g.oda, yer.second});
    }
    // A listed student counts with his new row only; his stored bed is the one he leaves.
    for (const KalanYatak& k : kalanlar)
        if (!son.count(k.konaklikNo) && k.yatak >= 1) yerler.push_back({k.konaklikNo, k.bina, k.kat, k.oda, k.yatak});

    std::map<QString, qint64> yataklar;  // room and bed -> student
    for (const Yer& y : yerler) {
        // The separator keeps the parts apart: without it building "1", floor "23" and building
        // "12", floor "3" would give the same key.
        const QString anahtar = text::turkishUpper(y.bina.trimmed()) + u'\x1f' + text::turkishUpper(y.kat.trimmed()) +
                                u'\x1f' + text::turkishUpper(y.oda.trimmed()) + u'\x1f' + QString::number(y.yatak);
        const auto [it, yeni] = yataklar.emplace(anahtar, y.no);
        if (yeni || it->second == y.no) continue;
        return QStringLiteral("%1 ve %2 numaralı öğrenciler aynı yatağa yerleşecekti: Bina %3, Kat %4, Oda %5, "
                              "Yatak %6. Odaları yeniden listeleyip yerleşimi düzeltiniz. Bilgiler kaydedilmedi.")
            .arg(std::min(it->second, y.no))
            .arg(std::max(it->second, y.no))
            .arg(y.bina, y.kat, y.oda)
            .arg(y.yatak);
    }
    return {};
}

// Collects the beds kept by unlisted students, refuses double beds, queues the students who moved,
// and writes them through `degisim` under the placing conditions. After a failure the lists and
// `degisti` are as before, so the clerk's work is still there.
bool OdaDegistirme::Kaydet(OdaDegistirmeModeli& m, QString* neden, const core::DegisiklikSorucu& sor, int* hayir)
{
    if (hayir) *hayir = 0;
    // Students of the rooms written who stand in no list (a room shown again
    // drops the moves made into it) keep their stored beds; so do those
    // listed as having no valid bed, whose beds the check leaves alone.
    std::vector<KalanYatak> kalanlar;
    {
        std::set<qint64> sorunlu;
        for (Liste l : {kBirinciOda, kIkinciOda})
            for (const DegisenOgrenci& o : m.sorunlular[size_t(l)]) sorunlu.insert(o.konaklikNo);
        db::Transaction okuma(v_, db::Transaction::Read);
        for (Liste l : {kBirinciOda, kIkinciOda}) {
            const GosterilenOda& g = m.odalar[size_t(l)];
            // A side without rows gives out no beds, so there is nothing to compare with its
            // stored ones.
            if (m.listeler[size_t(l)].empty()) continue;
            db::Recordset rs = v_.query(QStringLiteral("SELECT A_Ogr_Konaklik_No, A_Ogr_Yatak_No FROM OgrenciKonaklik "
                                                       "WHERE A_Ogr_Bina_No=? AND A_Ogr_Kat_No=? AND A_Ogr_Oda_No=?"),
                                        {g.bina, g.kat, g.oda});
            for (; !rs.eof(); rs.moveNext()) {
                const qint64 no = rs.fields(0).asInt();
                bool ok = false;
                const int yatak = core::Metin(rs.fields(1).value()).toInt(&ok);
                if (ok && !sorunlu.count(no)) kalanlar.push_back({no, g.bina, g.kat, g.oda, yatak});
            }
        }
    }
    const QString cift = CiftYatakKontrolu(m, kalanlar);
    if (!cift.isEmpty()) {
        if (neden) *neden = cift;
        return false;
    }
    // Where each listed student is to be: the row written last for him
    // (the first room after the second, the no-room list last).
    std::map<qint64, std::pair<Liste, int>> son;
    for (Liste l : {kIkinciOda, kBirinciOda, kOdasizlar}) {
        const auto& liste = m.listeler[size_t(l)];
        for (int r = 1; r <= int(liste.size()); ++r)
            if (liste[size_t(r - 1)].dolu) son[liste[size_t(r - 1)].konaklikNo] = {l, r};
    }
    const QString bina = QStringLiteral("A_Ogr_Bina_No"), kat = QStringLiteral("A_Ogr_Kat_No"),
                  oda = QStringLiteral("A_Ogr_Oda_No"), yatak = QStringLiteral("A_Ogr_Yatak_No"),
                  dolap = QStringLiteral("A_Ogr_Dolap_No");
    YerlesimDegisimi degisim(m.yerler);
    // The places the students written take, checked inside the write by the
    // placing conditions; each keeps what it found, to say the true cause.
    QList<YerlesimKontrolu> denetimler;
    // Gives "" for a student with no remembered placement, since `y` is then null.
    const auto metin = [](const QHash<QString, db::Value>* y, const QString& sutun) {
        return y ? core::Metin(y->value(core::KucukAd(sutun))) : QString();
    };
    for (const auto& [no, yer] : son) {
        const QHash<QString, db::Value>* yuklu = m.yerler.degerler({no});
        QList<core::YazilacakAlan> hedef;
        if (yer.first == kOdasizlar) {
            // A student loaded without a room and left there is not moved.
            if (yuklu && yuklu->value(core::KucukAd(oda)).asString().trimmed().isEmpty()) continue;
            hedef = {{bina, db::Value(), QStringLiteral("Bina")},
                     {kat, db::Value(), QStringLiteral("Kat")},
                     {oda, db::Value(), QStringLiteral("Oda")}};
        } else {
            const GosterilenOda& g = m.odalar[size_t(yer.first)];
            // Bed and locker are both the row: a student takes the locker
            // of his bed, and nobody keeps one another now sleeps beside.
            hedef = {{bina, g.bina, QStringLiteral("Bina")},
                     {kat, g.kat, QStringLiteral("Kat")},
                     {oda, g.oda, QStringLiteral("Oda")},
                     {yatak, QString::number(yer.second), QStringLiteral("Yatak")},
                     {dolap, QString::number(yer.second), QStringLiteral("Dolap")}};
        }
        // A student with no remembered placement counts as moved. Otherwise one differing column
        // is enough: someone on row 3 whose stored bed is 3 but whose locker is 5 is written too.
        bool yerinde = yuklu != nullptr;
        for (const core::YazilacakAlan& a : hedef)
            yerinde = yerinde && core::AyniGorunen(yuklu->value(core::KucukAd(a.sutun)), a.deger);
        if (yerinde) continue;  // left where he was loaded: not the clerk's to write
        degisim.ekle({no, QStringLiteral("%1 numaralı öğrenci").arg(no), hedef});
        if (yer.first != kOdasizlar) {
            const IstenenYer kayitli{metin(yuklu, bina), metin(yuklu, kat), metin(yuklu, oda), metin(yuklu, yatak),
                                      metin(yuklu, dolap)};
            // The result object is shared, so copies of this entry point to the same one and the
            // findings can be read here once the save has returned.
            denetimler.append({no, kayitli, std::make_shared<YerlesimDenetimi>()});
        }
    }
    // Receives the numbers actually written. They are read into `yerler` again after the save, or
    // the next one would compare the rows with the old places.
    QList<qint64> yazilan;
    const core::KayitBildirimi b = degisim.kaydet(
        v_,
        [&](core::KayitPlani& plan) {
            // Students losing their room take no bed, so a save made up of them alone needs no
            // condition.
            if (!denetimler.isEmpty()) plan.kosulEkle(YerlesimKosulu(denetimler, &SerbestDolapAtamasi));
        },
        sor, hayir, &yazilan);
    if (!b.kaydedildi) {
        if (neden) {
            *neden = b.metin;
            // A place the write refused: the true cause, as the file holds
            // it now, after the plan's sentence.
            if (b.tur == core::KayitTuru::KosulBozuk)
                for (const YerlesimKontrolu& d : denetimler)
                    if (!d.sonuc->tutuyor())
                        *neden += QStringLiteral("\n%1 numaralı öğrenci: %2").arg(QString::number(d.no), d.sonuc->mesaj());
        }
        return false;
    }
    // What is stored now is what the lists hold from here on.
    for (const qint64 no : yazilan) m.yerler.oku(v_, {no});
    // Brings the bed text in line with the rows. The list without rooms is left out because its
    // students keep their stored beds.
    for (Liste l : {kIkinciOda, kBirinciOda}) {
        auto& liste = m.listeler[size_t(l)];
        for (int r = 1; r <= int(liste.size()); ++r)
            if (liste[size_t(r - 1)].dolu) liste[size_t(r - 1)].yatak = QString::number(r);
    }
    m.degisti = false;
    return true;
}

// Reloads from the database and drops moves that were not saved.
void OdaDegistirme::Yenile(OdaDegistirmeModeli& m)
{
    for (Liste l : {kBirinciOda, kIkinciOda}) {
        // A copy is needed: OdaYukle resets this entry of `odalar` before it uses the key, so
        // references into it would be blank by the time of the query.
        const GosterilenOda g = m.odalar[size_t(l)];
        // The second test also reloads a stored room that has no beds, while a side never loaded
        // is passed over.
        if (!m.listeler[size_t(l)].empty() || g.var) OdaYukle(m, l, g.bina, g.kat, g.oda);
    }
    OdasizlariYukle(m);
    m.degisti = false;
}

}  // namespace rooms
