/*
 * Decides whether a student may be given a dormitory place or a study-hall seat, reading the room,
 * its occupants and the student's own stored place. The two checks stop at the first obstacle and
 * return it in a result object, which later builds its Turkish text from what it recorded. For a
 * save plan the dormitory check is wrapped in a condition that reads each student's place back
 * after the write. A run that writes many students can share one cache of occupied rooms between
 * its checks. It must report each student to that cache once he is written, or later checks in the
 * run still see his old place.
 */
#include "rooms/YerlesimKurali.h"

#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "platform/text/TurkishText.h"
#include "settings/SabitBilgiler.h"

namespace rooms {

namespace {

// A student of a room from a row of number, bed, locker, first name and
// surname.
YerlesimDurumu::Sakin sakin(const db::Recordset& rs, int ilk = 0)
{
    // Reads five columns in a row from `ilk` on, so their order must match the SELECT in
    // OdadakiOgrenciler.
    YerlesimDurumu::Sakin s;
    s.no = rs.fields(ilk).asInt();
    s.yatak = core::Metin(rs.fields(ilk + 1).value());
    const db::Value dolap = rs.fields(ilk + 2).value();
    s.dolap = core::Metin(dolap);
    s.dolapVar = !dolap.isNull() && !text::turkishEquals(s.dolap, u"Null");
    s.adi = core::Metin(rs.fields(ilk + 3).value());
    s.soyadi = core::Metin(rs.fields(ilk + 4).value());
    return s;
}

// A table name cannot be bound as a query parameter, so it is joined into the SQL text. Without a
// schema the plain name is used.
QString tablo(const QString& sema, const char* ad)
{
    return sema.isEmpty() ? QLatin1String(ad) : sema + u'.' + QLatin1String(ad);
}

QString odaAdi(const IstenenYer& y)
{
    return QStringLiteral("Bina: %1, Kat: %2, Oda: %3").arg(y.bina.trimmed(), y.kat.trimmed(), y.oda.trimmed());
}

// Only `a` is tested for having no room: if `b` has none, the room comparison already fails. Two
// places without a room are therefore not the same room.
bool ayniOda(const IstenenYer& a, const IstenenYer& b)
{
    return !b.odasiz() && text::turkishEquals(a.bina.trimmed(), b.bina.trimmed()) &&
           text::turkishEquals(a.kat.trimmed(), b.kat.trimmed()) && text::turkishEquals(a.oda.trimmed(), b.oda.trimmed());
}

}  // namespace

// The tests for empty text keep "" from matching a number such as "0", whatever SayiOku answers
// for it. Two empty texts are equal through the last line, and "2" against "2A" is compared as
// text.
bool AyniYer(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const qint64 na = core::SayiOku(a, &okA);
    const qint64 nb = core::SayiOku(b, &okB);
    if (okA && okB && !a.trimmed().isEmpty() && !b.trimmed().isEmpty())
        return na == nb;
    return a.trimmed() == b.trimmed();
}

// Everything asked is what he holds already (or not asked): nothing to
// check, and nothing to read. A save that moves many students within their
// room (the beds screen) meets this for every one of them.
bool YeriKalir(const IstenenYer& yer, const IstenenYer& kayitli)
{
    // With room 102, bed 3, locker 5 stored, asking for room 102, bed "03" and no locker gives
    // true. Asking for bed 3 of room 105 gives false, because a bed number means something only
    // within its room.
    return ayniOda(yer, kayitli) && (yer.yatak.trimmed().isEmpty() || AyniYer(yer.yatak.trimmed(), kayitli.yatak.trimmed())) &&
           (yer.dolap.trimmed().isEmpty() || AyniYer(yer.dolap.trimmed(), kayitli.dolap.trimmed()));
}

bool SerbestDolapAtamasi()
{
    // When the year has no settings the answer is false, so a locker then belongs to one student.
    const auto a = settings::AyarServisi::yilAyarlari(core::oturum().OgretimYili);
    return a && a->serbestDolap;
}

// Orders by building, then floor, then room. Spellings that turkishCompare holds equal share one
// map entry. Nothing is trimmed here, so keys should arrive trimmed.
bool YerlesimDurumu::OdaSirasi::operator()(const Oda& a, const Oda& b) const
{
    for (size_t i = 0; i < a.size(); ++i)
        if (const int c = text::turkishCompare(a[i], b[i]); c != 0) return c < 0;
    return false;
}

YerlesimDurumu::Sakinler& YerlesimDurumu::oku(const Oda& oda) const
{
    // The returned reference stays valid while other rooms are added, since std::map does not move
    // its elements.
    if (const auto it = odalar_.find(oda); it != odalar_.end()) return it->second;
    // The entry is made before the rows are read, so a room without students also counts as read
    // and is not queried again.
    Sakinler& sakinler = odalar_[oda];
    // The null `durum` makes OdadakiOgrenciler query the database; passing this object would lead
    // straight back here.
    for (Sakin& s : OdadakiOgrenciler(v_, nullptr, oda[0], oda[1], oda[2])) {
        // One the run placed is where the run put him.
        if (yerlestirilenOdasi_.contains(s.no)) continue;
        // Remembers where the student was found, so that yerlestir can take him out of this room
        // later.
        okunan_.insert(s.no, oda);
        sakinler.insert_or_assign(s.no, std::move(s));
    }
    // Adds the students the run placed here before anyone asked about the room. Their file rows
    // were skipped above, so it does not matter whether the file shows the old place or the new
    // one.
    if (const auto it = yerlestirilen_.find(oda); it != yerlestirilen_.end())
        for (const auto& [no, s] : it->second) sakinler.insert_or_assign(no, s);
    return sakinler;
}

std::vector<YerlesimDurumu::Sakin> YerlesimDurumu::odadakiler(const QString& bina, const QString& kat,
                                                              const QString& oda) const
{
    const Sakinler& sakinler = oku(Oda{bina, kat, oda});
    std::vector<Sakin> out;
    out.reserve(sakinler.size());
    for (const auto& [no, s] : sakinler) out.push_back(s);
    return out;
}

// Takes the student out of his former room in every map first, then puts him in the new one, so
// that he holds one bed at a time. The room texts become the key as given, while lookups through
// OdadakiOgrenciler use trimmed ones, so pass them trimmed.
void YerlesimDurumu::yerlestir(const Sakin& s, const QString& bina, const QString& kat, const QString& oda)
{
    // Out of the room he was in, as read or as the run placed him.
    const auto cikar = [&](const Oda& eski) {
        // A room not read yet needs no change: when oku reads it, it skips his file row because
        // yerlestirilenOdasi_ knows him.
        if (const auto it = odalar_.find(eski); it != odalar_.end()) it->second.erase(s.no);
    };
    if (const auto eski = okunan_.constFind(s.no); eski != okunan_.cend()) {
        // Must come before the erase, because the room is still read through the iterator.
        cikar(*eski);
        okunan_.erase(eski);
    }
    if (const auto eski = yerlestirilenOdasi_.constFind(s.no); eski != yerlestirilenOdasi_.cend()) {
        cikar(*eski);
        // Matters when the run places the same student twice: without it, a later first read of
        // the earlier room would put him back there.
        if (const auto it = yerlestirilen_.find(*eski); it != yerlestirilen_.end()) it->second.erase(s.no);
    }
    const Oda yeni{bina, kat, oda};
    // Recorded even when the room is empty. This is what makes oku ignore his row in the file, so
    // a student left without a room shows up in none.
    yerlestirilenOdasi_.insert(s.no, yeni);
    if (oda.isEmpty()) return;
    yerlestirilen_[yeni].insert_or_assign(s.no, s);
    // Only a room already read is updated. Creating the entry here would mark the room as read and
    // hide the students the file holds in it.
    if (const auto it = odalar_.find(yeni); it != odalar_.end()) it->second.insert_or_assign(s.no, s);
}

std::vector<YerlesimDurumu::Sakin> OdadakiOgrenciler(db::Database& v, const YerlesimDurumu* durum, const QString& bina,
                                                     const QString& kat, const QString& oda, const QString& sema)
{
    // With `durum` given, `v` and `sema` are not used: the rooms come from the own tables of the
    // connection `durum` was made with. A check against an attached file should therefore pass no
    // `durum`.
    if (durum) return durum->odadakiler(bina.trimmed(), kat.trimmed(), oda.trimmed());
    std::vector<YerlesimDurumu::Sakin> out;
    // The LEFT JOIN keeps a student who has a place but no general record; he still holds his bed
    // and must be counted.
    db::Recordset rs = v.query(QStringLiteral("SELECT o.A_Ogr_Konaklik_No, o.A_Ogr_Yatak_No, o.A_Ogr_Dolap_No, "
                                              "g.Ogr_Adi, g.Ogr_Soyadi FROM %1 AS o LEFT JOIN %2 AS g "
                                              "ON o.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No "
                                              "WHERE o.A_Ogr_Bina_No=? AND o.A_Ogr_Kat_No=? AND o.A_Ogr_Oda_No=? "
                                              "ORDER BY o.A_Ogr_Konaklik_No")
                                   .arg(tablo(sema, "OgrenciKonaklik"), tablo(sema, "OgrenciGenel")),
                               {bina.trimmed(), kat.trimmed(), oda.trimmed()});
    for (; !rs.eof(); rs.moveNext()) out.push_back(sakin(rs));
    return out;
}

// The sentences carry no closing full stop, so that mesaj can continue them with its advice.
QString YerlesimDenetimi::neden() const
{
    switch (engel) {
    case YerlesimEngeli::Yok: return {};
    case YerlesimEngeli::OdaYok: return QStringLiteral("Seçilen oda (%1) tanımlı değil").arg(yer);
    case YerlesimEngeli::YatakhaneDegil: return QStringLiteral("Seçilen oda (%1) bir yatakhane odası değil").arg(yer);
    case YerlesimEngeli::YatakYok: return QStringLiteral("%1 numaralı yatak bu odada yok (%2)").arg(numara, yer);
    case YerlesimEngeli::YatakDolu:
    case YerlesimEngeli::DolapDolu: {
        // Without a stored name only the number is told, for example "3 numaralı yatak (Bina: A,
        // Kat: 1, Oda: 102) başka bir öğrenciye verilmiştir: Konaklık No 17".
        const QString kim = (tutan.adi + u' ' + tutan.soyadi).trimmed();
        return QStringLiteral("%1 numaralı %2 (%3) başka bir öğrenciye verilmiştir: %4")
            .arg(numara, engel == YerlesimEngeli::YatakDolu ? QStringLiteral("yatak") : QStringLiteral("dolap"), yer,
                 kim.isEmpty() ? QStringLiteral("Konaklık No %1").arg(tutan.no)
                               : QStringLiteral("%1 (Konaklık No %2)").arg(kim).arg(tutan.no));
    }
    case YerlesimEngeli::Cinsiyet: {
        QString m = TasimaMesaji(cinsiyet);
        // The full stop is dropped so that the room can follow inside the same sentence.
        if (m.endsWith(u'.')) m.chop(1);
        return m + QStringLiteral(" (%1)").arg(yer);
    }
    }
    return {};
}

QString YerlesimDenetimi::mesaj() const
{
    switch (engel) {
    case YerlesimEngeli::Yok: return {};
    case YerlesimEngeli::OdaYok:
    case YerlesimEngeli::YatakhaneDegil: return neden() + QStringLiteral("; öğrenci bu odaya yerleştirilemez.");
    case YerlesimEngeli::YatakYok: return neden() + QStringLiteral(". Lütfen odanın yataklarından birini seçiniz.");
    case YerlesimEngeli::YatakDolu: return neden() + QStringLiteral(". Lütfen boş bir yatak seçiniz.");
    case YerlesimEngeli::DolapDolu: return neden() + QStringLiteral(". Lütfen boş bir dolap seçiniz.");
    case YerlesimEngeli::Cinsiyet: return TasimaMesaji(cinsiyet) + QStringLiteral(" (%1)").arg(yer);
    }
    return {};
}

QString EtutDenetimi::neden() const
{
    switch (engel) {
    case EtutEngeli::Yok: return {};
    case EtutEngeli::SalonYok: return QStringLiteral("Etüt salonu (%1) tanımlı değil").arg(yer);
    case EtutEngeli::EtutDegil: return QStringLiteral("Seçilen oda (%1) bir etüt salonu değil").arg(yer);
    case EtutEngeli::SiraYok: return QStringLiteral("%1. sıra bu etüt salonunda yok (%2)").arg(sira).arg(yer);
    case EtutEngeli::SiraDolu: {
        const QString kim = (tutanAdi.trimmed() + u' ' + tutanSoyadi.trimmed()).trimmed();
        // The first arg fills %1 with the seat; the call with two texts then fills %2 and %3
        // together.
        return QStringLiteral("%1. sıra (%2) başka bir öğrenciye verilmiştir: %3")
            .arg(sira)
            .arg(yer, kim.isEmpty() ? QStringLiteral("Konaklık No %1").arg(tutan)
                                    : QStringLiteral("%1 (Konaklık No %2)").arg(kim).arg(tutan));
    }
    // Names the hall he already sits in, not the one asked for, which is in `yer`.
    case EtutEngeli::BaskaEtutte:
        return QStringLiteral("Öğrenci başka bir etüt salonunda (%1) kayıtlı; bir öğrenci tek bir etüde yerleştirilebilir")
            .arg(odaAdi({baskaSalon.bina, baskaSalon.kat, baskaSalon.oda, {}, {}}));
    }
    return {};
}

YerlesimDenetimi YerlesimiDenetle(db::Database& v, qint64 no, const QString& cinsiyet, const IstenenYer& yer,
                                  const IstenenYer& kayitli, const YerlesimSecenekleri& secenek)
{
    // The result starts as "may be stored", so each return that has not set `engel` is an
    // approval.
    YerlesimDenetimi d;
    // Without a room nothing is checked, even if a bed or locker text is given.
    if (yer.odasiz()) return d;
    d.yer = odaAdi(yer);
    if (YeriKalir(yer, kayitli)) return d;
    const QString bina = yer.bina.trimmed(), kat = yer.kat.trimmed(), oda = yer.oda.trimmed();
    const QString yatak = yer.yatak.trimmed(), dolap = yer.dolap.trimmed();
    // True from here on means that he stays in his room but asks for another bed or locker; kind
    // and gender are then skipped.
    const bool odasiKalir = ayniOda(yer, kayitli);

    db::Recordset o = v.query(QStringLiteral("SELECT ODA_Turu, ODA_Yatak_Sayisi, ODA_CINSIYET FROM %1 "
                                             "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?")
                                  .arg(tablo(secenek.sema, "Oda")),
                              {bina, kat, oda});
    if (o.eof()) {
        // A room he keeps that is no longer defined stays his until he is
        // moved: only a new place is refused.
        if (!odasiKalir) d.engel = YerlesimEngeli::OdaYok;
        return d;
    }
    const qint64 yatakSayisi = o.fields(1).asInt();
    if (!odasiKalir) {
        if (!text::turkishEquals(core::Metin(o.fields(0).value()).trimmed(), u"Y")) {
            d.engel = YerlesimEngeli::YatakhaneDegil;
            return d;
        }
        // The gender is trimmed and upper-cased first, so a stored "e" is judged like "E".
        const TasimaSonucu s = CinsiyetKurali(OdaCinsiyetKodu(o.fields(2).value()), text::turkishUpper(cinsiyet.trimmed()));
        // A room whose code is none of the known ones is reserved for
        // nobody: only a reservation for the other gender refuses.
        if (s != TasimaSonucu::Tasindi && s != TasimaSonucu::Yok) {
            d.engel = YerlesimEngeli::Cinsiyet;
            d.cinsiyet = s;
            return d;
        }
    }

    // Both need the same room: bed 3 stored in room 102 does not make bed 3 of room 105 his.
    const bool yatakKalir = odasiKalir && AyniYer(yatak, kayitli.yatak.trimmed());
    const bool dolapKalir = odasiKalir && AyniYer(dolap, kayitli.dolap.trimmed());
    // In a room of 4 beds, "0", "5" and "A" are refused. A bed he keeps is exempt, so he may stay
    // on it after the room's bed count is lowered. Lockers have no such range test.
    if (!yatak.isEmpty() && !yatakKalir) {
        bool ok = false;
        const qint64 n = core::SayiOku(yatak, &ok);
        if (!ok || n < 1 || n > yatakSayisi) {
            d.engel = YerlesimEngeli::YatakYok;
            d.numara = yatak;
            return d;
        }
    }
    const bool yatakBak = !yatak.isEmpty() && !yatakKalir;
    const bool dolapBak = !dolap.isEmpty() && !dolapKalir && !secenek.serbestDolap;
    // Leaves before the occupants are read when neither the bed nor the locker has to be free.
    if (!yatakBak && !dolapBak) return d;
    const std::vector<YerlesimDurumu::Sakin> digerleri = OdadakiOgrenciler(v, secenek.durum, bina, kat, oda, secenek.sema);
    // The bed is tried before the locker, so DolapDolu means that everything else has passed.
    // YerlesimDenetimi::yalnizDolap and the free-locker exception in YerlesimKosulu both depend on
    // this order.
    for (const auto& [bak, engel, deger, tutulan] :
         {std::tuple{yatakBak, YerlesimEngeli::YatakDolu, yatak, &YerlesimDurumu::Sakin::yatak},
          std::tuple{dolapBak, YerlesimEngeli::DolapDolu, dolap, &YerlesimDurumu::Sakin::dolap}}) {
        if (!bak) continue;
        for (const YerlesimDurumu::Sakin& s : digerleri) {
            // His own row is passed over, because after a write it already holds the very bed
            // being checked. AyniYer makes "03" collide with a stored "3".
            if (s.no == no || !AyniYer(deger, s.*tutulan)) continue;
            d.engel = engel;
            d.numara = deger;
            d.tutan = s;
            return d;
        }
    }
    return d;
}

core::PlanKosulu YerlesimKosulu(qint64 no, const IstenenYer& kayitli, std::function<bool()> serbestDolap,
                                std::shared_ptr<YerlesimDenetimi> sonuc)
{
    return YerlesimKosulu(QList<YerlesimKontrolu>{{no, kayitli, std::move(sonuc)}}, std::move(serbestDolap));
}

core::PlanKosulu YerlesimKosulu(QList<YerlesimKontrolu> ogrenciler, std::function<bool()> serbestDolap)
{
    core::PlanKosulu k;
    // The student as the plan's sentence names him; the true cause
    // (`sonuc`), naming the room, bed or locker, is told after it.
    k.ad = ogrenciler.size() == 1 ? QStringLiteral("%1 numaralı öğrenciye verilecek yer").arg(ogrenciler.front().no)
                                  : QStringLiteral("Öğrencilere verilecek yerlerden biri");
    k.durum = QStringLiteral("başka bir öğrenciye verilmiş ya da odası değiştirilmiş");
    // The list and the function are captured by copy, since the plan runs this later. The shared
    // pointers inside still lead to the caller's results.
    k.denetim = [ogrenciler, serbestDolap](db::Database& v) {
        // Clears every result first, so that a refusal from an earlier run of the condition is not
        // told as the cause of this one.
        for (const YerlesimKontrolu& o : ogrenciler)
            if (o.sonuc) *o.sonuc = {};
        // The rooms as this write leaves them, each read once.
        const YerlesimDurumu durum(v);
        // All records are written by now, so two students may swap beds: if 8 goes from bed 3 to 5
        // and 9 from 5 to 3, neither finds the other on his bed. The loop ends at the first
        // refusal, and the results of the students after him stay cleared.
        for (const YerlesimKontrolu& o : ogrenciler) {
            db::Recordset rs = v.query(QStringLiteral("SELECT k.A_Ogr_Bina_No, k.A_Ogr_Kat_No, k.A_Ogr_Oda_No, "
                                                      "k.A_Ogr_Yatak_No, k.A_Ogr_Dolap_No, g.Ogr_Nufus_Cinsiyet "
                                                      "FROM OgrenciKonaklik AS k LEFT JOIN OgrenciGenel AS g "
                                                      "ON k.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No "
                                                      "WHERE k.A_Ogr_Konaklik_No=?"),
                                       {o.no});
            if (rs.eof()) continue;  // no boarding row: no place stored
            const auto metin = [&](int i) { return core::Metin(rs.fields(i).value()); };
            // A locker stored as the text "Null" is none, as the lists read it.
            const QString dolap = text::turkishEquals(metin(4), u"Null") ? QString() : metin(4);
            const IstenenYer yer{metin(0), metin(1), metin(2), metin(3), dolap};
            // Spares the room queries for a student whose place the save left as it was.
            if (YeriKalir(yer, o.kayitli)) continue;
            // The locker is checked strictly at first; the setting is asked on the next line only
            // if that check refuses it. Clearing the refusal there skips nothing, the locker being
            // the last condition.
            YerlesimDenetimi d = YerlesimiDenetle(v, o.no, metin(5), yer, o.kayitli, {false, &durum, {}});
            if (d.engel == YerlesimEngeli::DolapDolu && serbestDolap && serbestDolap()) d = {};
            if (d.tutuyor()) continue;
            if (o.sonuc) *o.sonuc = d;
            return false;
        }
        return true;
    };
    return k;
}

// Unlike the dormitory check it has no shortcut for an unchanged seat: even in a hall he keeps,
// the seat number and its holder are checked.
EtutDenetimi EtutYeriniDenetle(db::Database& v, qint64 no, const IstenenEtutYeri& yer, bool salonuKalir,
                               const QString& sema)
{
    EtutDenetimi d;
    const QString bina = yer.bina.trimmed(), kat = yer.kat.trimmed(), oda = yer.oda.trimmed();
    d.yer = odaAdi({bina, kat, oda, {}, {}});
    d.sira = yer.sira;
    db::Recordset o = v.query(QStringLiteral("SELECT ODA_Turu, ODA_Yatak_Sayisi FROM %1 "
                                             "WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Oda_No=?")
                                  .arg(tablo(sema, "Oda")),
                              {bina, kat, oda});
    if (o.eof()) {
        if (!salonuKalir) d.engel = EtutEngeli::SalonYok;
        return d;
    }
    if (!salonuKalir) {
        if (!text::turkishEquals(core::Metin(o.fields(0).value()).trimmed(), u"E")) {
            d.engel = EtutEngeli::EtutDegil;
            return d;
        }
        // Looks for any seat of his outside the hall asked for; one inside it is no obstacle, so
        // he can change seats there.
        db::Recordset b = v.query(QStringLiteral("SELECT Etud_Bina_No, Etud_Kat_No, Etud_Oda_No FROM %1 "
                                                 "WHERE Etud_Konaklik_No=? AND NOT (Etud_Bina_No=? AND "
                                                 "Etud_Kat_No=? AND Etud_Oda_No=?)")
                                      .arg(tablo(sema, "EtutOgrencileri")),
                                  {no, bina, kat, oda});
        if (!b.eof()) {
            d.engel = EtutEngeli::BaskaEtutte;
            d.baskaSalon = {core::Metin(b.fields(0).value()), core::Metin(b.fields(1).value()),
                            core::Metin(b.fields(2).value())};
            return d;
        }
    }
    // The seat count comes from the same column as a dormitory's beds: with 30 stored, seats 1 to
    // 30 are accepted.
    if (yer.sira < 1 || yer.sira > o.fields(1).asInt()) {
        d.engel = EtutEngeli::SiraYok;
        return d;
    }
    // The student's own row is left out, so saving him again on his seat passes. If several others
    // hold it, the one with the lowest number is named.
    db::Recordset t = v.query(QStringLiteral("SELECT o.Etud_Konaklik_No, g.Ogr_Adi, g.Ogr_Soyadi FROM %1 AS o "
                                             "LEFT JOIN %2 AS g ON o.Etud_Konaklik_No = g.Ogr_Konaklik_No "
                                             "WHERE o.Etud_Bina_No=? AND o.Etud_Kat_No=? AND o.Etud_Oda_No=? AND "
                                             "o.Etud_Sira=? AND o.Etud_Konaklik_No<>? ORDER BY o.Etud_Konaklik_No")
                                  .arg(tablo(sema, "EtutOgrencileri"), tablo(sema, "OgrenciGenel")),
                              {bina, kat, oda, yer.sira, no});
    if (!t.eof()) {
        d.engel = EtutEngeli::SiraDolu;
        d.tutan = t.fields(0).asInt();
        d.tutanAdi = core::Metin(t.fields(1).value());
        d.tutanSoyadi = core::Metin(t.fields(2).value());
    }
    return d;
}

}  // namespace rooms
