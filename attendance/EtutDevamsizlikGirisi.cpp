#include "attendance/EtutDevamsizlikGirisi.h"

#include "attendance/GirisRutinleri.h"
#include "common/MenuYolu.h"
#include "core/GridYardimcilari.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/db/DbError.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"
#include "settings/SabitBilgiler.h"

#include <QFileInfo>
#include <QSet>
#include <QStringBuilder>
#include <algorithm>

namespace attendance {

namespace {

struct Tur {
    const char16_t* oge;
    QChar harf;
};
// Position 0 is the blank item; the letter of İZİNLİ is a plain capital I.
const Tur kTurler[] = {{u" ", QChar()},          {u"YOK", u'Y'},     {u"İZİNLİ", u'I'},
                       {u"RAPORLU", u'R'},       {u"HASTA", u'H'},   {u"SEVKLİ", u'S'},
                       {u"GEÇ", u'G'},           {u"NÖBETÇİ", u'N'}, {u"DERSHANE", u'D'}};

constexpr int kTurSayisi = int(std::size(kTurler));

QString Kirp(const grid::Grid& g, int r, int c) { return core::GetSprText(g, r, c, true); }

// A row is stored only for a confirmed student: a number (`noMetni`, its
// cell's text trimmed), and what the check (or the load) wrote beside it. A
// student stored without a surname (or a class) is a student still.
bool SatirTamam(const grid::Grid& g, int r, const QString& noMetni)
{
    // Blank as Kirp finds it (only blanks), seen without a trimmed copy.
    const auto bos = [&](int c) {
        const QString t = g.text(r, c);
        return std::all_of(t.cbegin(), t.cend(), [](QChar k) { return k == u' '; });
    };
    return !noMetni.isEmpty() && !(bos(kEoSinif) && bos(kEoAdi) && bos(kEoSoyadi));
}

qint64 Sayi(const QString& metin)
{
    bool ok = false;
    const qint64 n = metin.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace

QStringList EtutTuruOgeleri()
{
    QStringList l;
    for (const Tur& t : kTurler) l << QString::fromUtf16(t.oge);
    return l;
}

QString EtutTuruHarfi(int pozisyon)
{
    if (pozisyon < 0 || pozisyon >= kTurSayisi) return QStringLiteral(" ");
    return pozisyon == 0 ? QString() : QString(kTurler[pozisyon].harf);
}

int EtutTuruPozisyonu(const QString& harf)
{
    const QString h = harf.trimmed();
    if (h.size() != 1) return -1;
    for (int i = 1; i < kTurSayisi; ++i)
        if (kTurler[i].harf == h.at(0)) return i;
    return -1;
}

namespace {

// The columns both grids share: number, class, first name, surname.
void OrtakSutunlar(grid::Grid& g)
{
    g.setHeaderText(kEoNo, QStringLiteral("Konaklik No'su"));
    g.setHeaderText(kEoSinif, QStringLiteral("Sınıfı"));
    g.setHeaderText(kEoAdi, QStringLiteral("Adı"));
    g.setHeaderText(kEoSoyadi, QStringLiteral("Soyadı"));
    g.setMaxLength(-1, kEoNo, kNoUzunlugu);
    g.setStyle(grid::Scope::column(kEoNo), [] {
        grid::CellStyle s;
        s.digitsOnly = true;
        return s;
    }());
    for (int c : {kEoSinif, kEoAdi, kEoSoyadi}) g.setLocked(-1, c, true);
    g.setColWidth(kEoNo, 9);
    g.setColWidth(kEoSinif, 6);
    g.setColWidth(kEoAdi, 12);
    g.setColWidth(kEoSoyadi, 12);
}

void TurSutunu(grid::Grid& g, int c)
{
    g.setKind(-1, c, grid::CellKind::Combo);
    g.setItems(-1, c, EtutTuruOgeleri());
}

}  // namespace

void OgrenciGridiniHazirla(grid::Grid& g)
{
    g.setMaxRows(0);
    g.setMaxCols(kEoAciklama);
    OrtakSutunlar(g);
    g.setHeaderText(kEoOda, QStringLiteral("Oda No"));
    g.setHeaderText(kEoTur, QStringLiteral("Devamsızlık Türü"));
    g.setHeaderText(kEoAciklama, QStringLiteral("Açıklama"));
    g.setStyle(grid::Scope::column(kEoOda), [] {
        grid::CellStyle s;
        s.digitsOnly = true;
        s.maxLen = 9;
        return s;
    }());
    TurSutunu(g, kEoTur);
    g.setMaxLength(-1, kEoAciklama, kAciklamaUzunlugu);
    g.setColWidth(kEoOda, 6);
    g.setColWidth(kEoTur, 14);
    g.setColWidth(kEoAciklama, 36);
}

void EtutGridiniHazirla(grid::Grid& g, const QStringList& basliklar)
{
    g.setMaxRows(0);
    g.setMaxCols(kEbAciklama);
    OrtakSutunlar(g);
    for (int i = 0; i < kEtutSutunSayisi; ++i) {
        const int c = kEbEtut1 + i;
        TurSutunu(g, c);
        g.setHeaderText(c, basliklar.value(i));
        g.setColWidth(c, 11.5);
        g.setColHidden(c, i >= basliklar.size());
    }
    g.setHeaderText(kEbAciklama, QStringLiteral("Açıklama"));
    g.setMaxLength(-1, kEbAciklama, kAciklamaUzunlugu);
    g.setColWidth(kEbAciklama, 17);
}

QList<EtutDonemi> EtutDonemleriniOku(db::Database& sabit, const QString& ogretimYili)
{
    QList<EtutDonemi> l;
    const QList<settings::EtutSaati> saatler = settings::SabitBilgilerDeposu(sabit).etutSaatleri(ogretimYili);
    for (const settings::EtutSaati& s : saatler) l.append({int(l.size()) + 1, s.baslik, s.saat});
    return l;
}

QString AdsizEtutUyarisi(const QList<EtutDonemi>& donemler)
{
    // The year's settings keep their five period rows, the empty ones too: a
    // row with neither a name nor a time is a period the school does not
    // hold, not one waiting for its name. A period with a time and no name
    // is named by its number, so the clerk who sees the others' names in the
    // list knows which one is meant.
    QStringList adsizlar;
    bool kullanilan = false;
    for (int i = 0; i < donemler.size(); ++i) {
        const EtutDonemi& e = donemler.at(i);
        const bool adsiz = e.baslik.trimmed().isEmpty();
        if (adsiz && e.saat.trimmed().isEmpty()) continue;
        kullanilan = true;
        if (adsiz) adsizlar << QStringLiteral("%1.").arg(i + 1);
    }
    QString ne;
    if (!kullanilan) {
        ne = QStringLiteral("Bu öğretim yılının etütleri");
    } else if (adsizlar.isEmpty()) {
        return {};
    } else if (adsizlar.size() == 1) {
        ne = QStringLiteral("Bu öğretim yılının %1 etüdünün adı").arg(adsizlar.first());
    } else {
        const QString son = adsizlar.takeLast();
        ne = QStringLiteral("Bu öğretim yılının %1 ve %2 etütlerinin adı").arg(adsizlar.join(QStringLiteral(", ")), son);
    }
    return common::OnceTanimlanmaliMetni(ne, QStringLiteral("S1"), QStringLiteral("Etüt Saatleri"))
           + QStringLiteral("\r\n\"Yoklama Yapılan Etüt\" listesi etütleri adlarıyla gösterir.");
}

EtutDevamsizlikGirisi::EtutDevamsizlikGirisi(db::Database dosya, QString dugum, QList<EtutDonemi> donemler)
    : dosya_(std::move(dosya)),
      dugum_(std::move(dugum)),
      donemler_(std::move(donemler)),
      yuklenen_(QStringLiteral("ETUTDEVAM"),
                {QStringLiteral("TXTTARIH"), QStringLiteral("LNGETUTNO"), QStringLiteral("LNGOGRNO")})
{
}

QString EtutDevamsizlikGirisi::dosyaAdi() const { return QFileInfo(dosya_.path()).fileName(); }

QString EtutDevamsizlikGirisi::yukluTarih() const { return yuklu() ? core::TarihDuzenle(yukluTarih_) : QString(); }

QString EtutDevamsizlikGirisi::saat(int etutNo) const
{
    return etutNo >= 1 && etutNo <= donemler_.size() ? donemler_.at(etutNo - 1).saat : QString();
}

QString EtutDevamsizlikGirisi::baslik(int etutNo) const
{
    const QString b = etutNo >= 1 && etutNo <= donemler_.size() ? donemler_.at(etutNo - 1).baslik.trimmed() : QString();
    return b.isEmpty() ? QStringLiteral("%1. etüt").arg(etutNo) : b;
}

EtutDevamsizlikGirisi::Ogrenci EtutDevamsizlikGirisi::OgrenciOku(qint64 no)
{
    Ogrenci o;
    o.evci = EvciDurumuGoster(dosya_, no, EvciBandi::Diger);
    db::Recordset rs = dosya_.query(
        QStringLiteral("SELECT Ogr_Sinif, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no});
    if (rs.eof()) return o;
    o.var = true;
    o.sinif = rs.fields(0).asString().trimmed();
    o.adi = rs.fields(1).asString().trimmed();
    o.soyadi = rs.fields(2).asString().trimmed();
    return o;
}

void EtutDevamsizlikGirisi::satiriDoldur(grid::Grid& g, int satir, qint64 no, const Ogrenci& o) const
{
    g.setText(satir, kEoNo, QString::number(no));
    g.setText(satir, kEoSinif, o.sinif);
    g.setText(satir, kEoAdi, o.adi);
    g.setText(satir, kEoSoyadi, o.soyadi);
}

bool EtutDevamsizlikGirisi::satirEkle(grid::Grid& g, qint64 no, QList<qint64>& bilinmeyen)
{
    const Ogrenci o = OgrenciOku(no);
    if (!o.var) {
        bilinmeyen.append(no);
        return false;
    }
    g.setMaxRows(g.maxRows() + 1);
    satiriDoldur(g, g.maxRows(), no, o);
    return true;
}

EtutDevamsizlikGirisi::Kontrol EtutDevamsizlikGirisi::OgrenciKontrolEt(grid::Grid& g, int satir)
{
    Kontrol k;
    const QString metin = Kirp(g, satir, kEoNo);
    const qint64 no = Sayi(metin);
    const auto reddet = [&](const QString& mesaj) {
        g.setText(satir, kEoNo, QString());
        for (int c : {kEoSinif, kEoAdi, kEoSoyadi}) g.setText(satir, c, QString());
        k.mesaj = mesaj;
        return k;
    };
    if (no > 0) {
        if (const int diger = core::SatirBul(g, QString::number(no), kEoNo, satir))
            return reddet(QStringLiteral("Bu Numara %1. satırda listeye eklenmiş.").arg(diger));
    }
    const Ogrenci o = no > 0 ? OgrenciOku(no) : Ogrenci{};
    k.evci = o.evci;
    if (!o.var) return reddet(QStringLiteral("Girilen Numarada Öğrenci Kayıtlı Değil"));
    satiriDoldur(g, satir, no, o);
    k.kabul = true;
    return k;
}

void EtutDevamsizlikGirisi::bosalt()
{
    yukluTarih_.clear();
    yukluEtut_ = 0;
    slotlar_.clear();
    yukluSlotKumesi_.clear();
    yuklenen_.temizle();
    notlar_.clear();
}

void EtutDevamsizlikGirisi::slotuHatirla(const db::Recordset& rs, int etut, qint64 no)
{
    if (!yukluSlotKumesi_.contains({no, etut})) {
        slotlar_.append({no, etut});
        yukluSlotKumesi_.insert({no, etut});
    }
    yuklenen_.hatirla(anahtar(yukluTarih_, etut, no), rs);
}

QList<qint64> EtutDevamsizlikGirisi::OgrenciBazliYukle(grid::Grid& g, const QString& tarih, int etutNo)
{
    bosalt();
    g.setMaxRows(0);
    QList<qint64> bilinmeyen;
    const QString d = core::TarihParcala(tarih).trimmed();
    yukluTarih_ = d;
    {
        db::Transaction okuma(dosya_, db::Transaction::Read);
        // Each slot with its identity (column 0): one another copy deletes
        // and makes again is another slot to the save.
        db::Recordset rs = dosya_.query(
            QStringLiteral("SELECT %1, LNGOGRNO, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, LNGODANO, TXTSAAT FROM ETUTDEVAM "
                           "WHERE TXTTARIH=? AND LNGETUTNO=? ORDER BY rowid")
                .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("ETUTDEVAM"))),
            {d, etutNo});
        QSet<qint64> gorulen;
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 no = rs.fields(1).asInt();
            // Two rows of one student (stored by an older save) show once;
            // the save treats them as the one slot they are.
            if (gorulen.contains(no)) continue;
            gorulen.insert(no);
            if (!satirEkle(g, no, bilinmeyen)) continue;
            slotuHatirla(rs, etutNo, no);
            const int r = g.maxRows();
            const qint64 oda = rs.fields(4).asInt();
            g.setText(r, kEoOda, oda ? QString::number(oda) : QString());
            g.setComboIndex(r, kEoTur, EtutTuruPozisyonu(rs.fields(2).asString()));
            g.setText(r, kEoAciklama, rs.fields(3).asString().trimmed());
        }
        // Ended, not rolled back: after a rollback the file's connection
        // forgets what it knew of its statements (their texts turned into
        // SQLite's, their columns), and the save would work them out again.
        okuma.commit();
    }
    if (g.maxRows() == 0) g.setMaxRows(1);
    ogrenciBazli_ = true;
    yukluEtut_ = etutNo;
    return bilinmeyen;
}

QList<qint64> EtutDevamsizlikGirisi::EtutBazliYukle(grid::Grid& g, const QString& tarih)
{
    bosalt();
    g.setMaxRows(0);
    QList<qint64> bilinmeyen;
    const QString d = core::TarihParcala(tarih).trimmed();
    const int gosterilen = int(gosterilenDonemler().size());
    yukluTarih_ = d;
    {
        db::Transaction okuma(dosya_, db::Transaction::Read);
        // Each slot with its identity (column 0), as above.
        db::Recordset rs = dosya_.query(
            QStringLiteral("SELECT %1, LNGOGRNO, LNGETUTNO, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, LNGODANO, TXTSAAT "
                           "FROM ETUTDEVAM WHERE TXTTARIH=? AND LNGETUTNO BETWEEN 1 AND ? ORDER BY LNGOGRNO, rowid")
                .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("ETUTDEVAM"))),
            {d, gosterilen});
        qint64 onceki = 0;
        bool satirVar = false;
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 no = rs.fields(1).asInt();
            const int etut = int(rs.fields(2).asInt());
            if (!satirVar || no != onceki) {
                onceki = no;
                satirVar = satirEkle(g, no, bilinmeyen);
                if (!satirVar) continue;
            } else if (!satirVar) {
                continue;
            }
            const int r = g.maxRows();
            g.setComboIndex(r, kEbEtut1 + etut - 1, EtutTuruPozisyonu(rs.fields(3).asString()));
            g.setText(r, kEbAciklama, rs.fields(4).asString().trimmed());
            notlar_.insert(no, rs.fields(4).asString().trimmed());
            slotuHatirla(rs, etut, no);
        }
        okuma.commit();     // as above
    }
    g.setMaxRows(g.maxRows() + 1);
    ogrenciBazli_ = false;
    yukluEtut_ = 0;
    return bilinmeyen;
}

QList<EtutDevamsizlikGirisi::Yazilacak> EtutDevamsizlikGirisi::yazilacaklar(const grid::Grid& g) const
{
    QList<Yazilacak> l;
    QSet<qint64> gorulen;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const QString noMetni = Kirp(g, r, kEoNo);
        if (!SatirTamam(g, r, noMetni)) continue;
        const qint64 no = Sayi(noMetni);
        if (no <= 0 || gorulen.contains(no)) continue;
        gorulen.insert(no);
        if (ogrenciBazli_) {
            const QString tur = EtutTuruHarfi(g.comboIndex(r, kEoTur));
            if (tur.isEmpty()) continue;
            l.append({no, yukluEtut_, tur, QLatin1Char(' ') + g.text(r, kEoAciklama),
                      Sayi(QLatin1Char('0') + Kirp(g, r, kEoOda)), true});
        } else {
            const QString not_ = g.text(r, kEbAciklama);
            const auto gosterilen = notlar_.constFind(no);
            const bool notDegisti = gosterilen == notlar_.constEnd() || *gosterilen != not_.trimmed();
            for (const EtutDonemi& e : gosterilenDonemler()) {
                const int secili = g.comboIndex(r, kEbEtut1 + e.no - 1);
                if (secili < 1) continue;  // the blank item or nothing: no row
                l.append({no, e.no, EtutTuruHarfi(secili), QLatin1Char(' ') + not_, 0, notDegisti});
            }
        }
    }
    return l;
}

core::KayitBildirimi EtutDevamsizlikGirisi::TarihGecersizUyarisi()
{
    return core::KayitBildirimi::Kaydedilmedi(
        QStringLiteral("İşlem tarihi geçersiz. Lütfen geçerli işlem tarihi giriniz."), sys::vbExclamation,
        QStringLiteral("Dikkat"));
}

core::KayitBildirimi EtutDevamsizlikGirisi::Kaydet(const grid::Grid& g, const core::DegisiklikSorucu& sor)
{
    if (!yuklu()) return TarihGecersizUyarisi();
    if (ogrenciBazli_ && (yukluEtut_ < 1 || yukluEtut_ > donemler_.size()))
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("Yoklama yapılan etüt seçilmedi; devamsızlıklar kaydedilmedi."), sys::vbExclamation,
            QStringLiteral("Dikkat"));
    if (!core::YazmaHakkiVar(dugum_)) return core::KayitBildirimi::YetkiYok();
    sonKayittaKalan_ = false;

    const QList<Yazilacak> satirlar = yazilacaklar(g);
    const auto turGorunumu = [](const QString& sutun, const db::Value& deger) {
        if (sutun == QLatin1String("TXTDEVAMSIZLIKTURU")) {
            // Built once: the view is asked for every field the save compares.
            static const QStringList ogeler = EtutTuruOgeleri();
            const int p = EtutTuruPozisyonu(deger.asString());
            return p > 0 ? ogeler.at(p) : QStringLiteral("(boş)");
        }
        return deger.asString().trimmed();
    };
    core::KayitPlani plan;
    // A slot the clerk left as loaded is not his to write; one gone
    // meanwhile is passed over, one another copy filled is asked about; a
    // loaded slot the clerk emptied (the blank item, the row deleted) goes.
    core::ListePlani liste(plan, yuklenen_, core::Politika::AtlaSor(), turGorunumu);
    // Each period's name and time made once, not for every row.
    QStringList basliklar;
    QList<db::Value> saatler;
    for (int e = 1; e <= donemler_.size(); ++e) {
        basliklar << baslik(e);
        // A period given no time in the year's settings: the column takes
        // no empty text, so the absence is stored without a time.
        const QString s = saat(e);
        saatler << (s.isEmpty() ? db::Value() : db::Value(s));
    }
    const auto slotAdi = [&](qint64 no, int etut) -> QString {
        return QString::number(no) % QStringLiteral(" numaralı öğrenci, ")
               % (etut >= 1 && etut <= basliklar.size() ? basliklar.at(etut - 1) : baslik(etut));
    };
    // The slots the grid's rows name: a loaded one no row names is deleted.
    QSet<QPair<qint64, int>> gosterilen;
    gosterilen.reserve(satirlar.size());
    for (const Yazilacak& y : satirlar) {
        const QString ad = slotAdi(y.no, y.etut);
        const bool yuklu = yukluSlotKumesi_.contains({y.no, y.etut});
        gosterilen.insert({y.no, y.etut});
        QList<core::YazilacakAlan> alanlar;
        alanlar.reserve(4);     // the time joins them
        alanlar.append({QStringLiteral("TXTDEVAMSIZLIKTURU"), y.tur, ad % QStringLiteral(": Devamsızlık Türü")});
        const bool odaYazilir = ogrenciBazli_ || !yuklu;
        if (odaYazilir) alanlar.append({QStringLiteral("LNGODANO"), y.oda, ad % QStringLiteral(": Oda")});
        if (y.notDegisti || !yuklu)
            alanlar.append({QStringLiteral("TXTACIKLAMA"), y.aciklama, ad % QStringLiteral(": Açıklama")});
        liste.satir(anahtar(yukluTarih_, y.etut, y.no), std::move(alanlar), ad,
                    {{QStringLiteral("TXTSAAT"), saatler.at(y.etut - 1), ad % QStringLiteral(": Saat")}});
    }
    // A loaded slot no row names any more: the clerk emptied it. (Every
    // slot of slotlar_ has its loaded values; the rows named each one they
    // show.)
    for (const auto& [no, etut] : std::as_const(slotlar_))
        if (!gosterilen.contains({no, etut})) liste.sil(anahtar(yukluTarih_, etut, no), slotAdi(no, etut));

    core::KayitSonucu sonuc;
    try {
        sonuc = plan.kaydet(dosya_, sor);
    } catch (const db::Error&) {
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("%1 tarihli etüt devamsızlıkları %2 dosyasına yazılamadı; kayıtlı devamsızlıklar "
                           "değiştirilmedi.")
                .arg(yukluTarih(), dosyaAdi()),
            sys::vbCritical);
    }
    if (!sonuc.kaydedildi()) return core::KayitBildirimi::Kaydedilmedi(sonuc.mesaj(plan));
    sonKayittaKalan_ = sonuc.hayirIleKalan > 0;
    // Slots of the grid gone meanwhile stay gone: the clerk is told which.
    // The loaded slots are brought up to date in one pass over them.
    QSet<QPair<qint64, int>> giden;
    const auto slotu = [](const db::Params& k) { return QPair<qint64, int>{k.at(2).asInt(), int(k.at(1).asInt())}; };
    for (int i : sonuc.atlananlar) {
        const db::Params& k = plan.kayit(i).anahtar;
        yuklenen_.unut(k);
        giden.insert(slotu(k));
        yukluSlotKumesi_.remove(slotu(k));
    }
    // What is stored now is what the screen loaded from here on.
    QList<QPair<qint64, int>> gelen;
    for (int i = 0; i < plan.boyut(); ++i) {
        const core::PlanKaydi& p = plan.kayit(i);
        if (p.islem == core::PlanKaydi::Sil) {
            giden.insert(slotu(p.anahtar));
            // Deleted, or gone already; one kept on "Hayır" keeps its values.
            if (!yuklenen_.iceriyor(p.anahtar)) yukluSlotKumesi_.remove(slotu(p.anahtar));
        } else if (p.islem == core::PlanKaydi::Ekle && yuklenen_.iceriyor(p.anahtar)) {
            gelen.append(slotu(p.anahtar));
            yukluSlotKumesi_.insert(slotu(p.anahtar));
        }
    }
    if (!giden.isEmpty())
        slotlar_.removeIf([&](const QPair<qint64, int>& s) { return giden.contains(s); });
    if (!gelen.isEmpty()) {
        QSet<QPair<qint64, int>> var(slotlar_.cbegin(), slotlar_.cend());
        for (const QPair<qint64, int>& s : gelen)
            if (!var.contains(s)) {
                var.insert(s);
                slotlar_.append(s);
            }
    }
    if (!ogrenciBazli_)
        for (const Yazilacak& y : satirlar) notlar_.insert(y.no, y.aciklama.trimmed());
    return core::KayitBildirimi::Kaydedildi(sonuc.mesaj(plan));
}

}  // namespace attendance
