#include "attendance/TopluKodGirisi.h"

#include "attendance/GirisRutinleri.h"
#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Prompter.h"

namespace attendance {

namespace {

struct Kod {
    const char* ad;
    char16_t harf;
};
const Kod kKodlar[10] = {{"Evci", u'E'},   {"Devamsız", u'D'}, {"Raporlu", u'R'}, {"İzinli", u'İ'},
                         {"Geç", u'G'},    {"Nöbet", u'N'},    {"Cezalı", u'C'},  {"Sevkli", u'S'},
                         {"Faaliyet", u'F'}, {"Mazeret", u'M'}};

qint64 numara(const grid::Grid& g, int satir)
{
    return qint64(core::N_TVAL(g.text(satir, kTsNo)));
}

}  // namespace

QStringList DevamsizlikKodAdlari()
{
    QStringList l;
    for (const Kod& k : kKodlar) l << QString::fromUtf8(k.ad);
    return l;
}

QString DevamsizlikKodHarfi(int pozisyon, bool tamGun)
{
    if (pozisyon < 0 || pozisyon >= 10) return QString();
    const QChar h(kKodlar[pozisyon].harf);
    // "İ" becomes "i" the Turkish way, not "i̇".
    return tamGun ? QString(h) : (h == u'İ' ? QStringLiteral("i") : QString(h.toLower()));
}

void TopluGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(kTsYuklu);
    g.setMaxRows(1);
    const char* basliklar[] = {"Konaklik No'su", "Adı", "Soyadı", "Okul No'su", "Devamsızlık"};
    for (int c = kTsNo; c <= kTsKod; ++c) g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
    g.setColHidden(kTsYuklu, true);
    g.setMaxLength(-1, kTsNo, 9);
    for (int c = kTsAdi; c <= kTsYuklu; ++c) g.setLocked(-1, c, true);
}

TopluKodGirisi::TopluKodGirisi(db::Database dosya, QString dugum, bool tamGun)
    : depo_(std::move(dosya), std::move(dugum)), tamGun_(tamGun)
{
}

void TopluKodGirisi::listeyeBasla(const QDate& tarih, int girisTuru)
{
    tarih_ = tarih;
    girisTuru_ = girisTuru;
    depo_.yukle({}, dizi() == DevamDeposu::Dizi::Oglen ? DevamDeposu::Duzenlenen::Oglen
                                                       : DevamDeposu::Duzenlenen::Sabah);
}

int TopluKodGirisi::sira() const
{
    return core::OkulYiliGunSirasi(tarih_, core::oturum().OgretimYili);
}

DevamDeposu::Dizi TopluKodGirisi::dizi() const
{
    return !tamGun_ && girisTuru_ == 2 ? DevamDeposu::Dizi::Oglen : DevamDeposu::Dizi::Sabah;
}

QString TopluKodGirisi::EvciDurumu(qint64 no)
{
    return EvciDurumuGoster(depo_.dosya(), no, EvciBandi::TopluGiris);
}

TopluKodGirisi::Sonuc TopluKodGirisi::OgrenciBul(grid::Grid& g, int satir, const QString& secilenKod)
{
    Sonuc s;
    const qint64 no = numara(g, satir);
    if (const int r = core::SatirBul(g, QString::number(no), kTsNo, satir); r > 0) {
        s.mesaj = QStringLiteral("Bu Numara %1. satırda listeye eklenmiş.").arg(r);
        g.setText(satir, kTsNo, QString());
        return s;
    }
    if (sira() == 0) {
        s.mesaj = OkulYiliTarihHatasi(tarih_, core::oturum().OgretimYili);
        return s;
    }
    s.evci = EvciDurumu(no);
    db::Recordset rs = depo_.dosya().query(
        QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no});
    if (no <= 0 || rs.eof()) {
        s.mesaj = QStringLiteral("Girilen Numarada Öğrenci Kayıtlı Değil");
        g.setText(satir, kTsNo, QString());
        return s;
    }
    // The number as the student's: "02" is student 2, and every later look
    // at the row (repeats, the rows loaded, the save) reads it the same way.
    g.setText(satir, kTsNo, QString::number(no));
    g.setText(satir, kTsAdi, core::NZ(rs.fields(0).toVariant()));
    g.setText(satir, kTsSoyadi, core::NZ(rs.fields(1).toVariant()));
    g.setText(satir, kTsOkulNo, QString::number(qint64(core::N_TVAL(rs.fields(2).toVariant()))));
    g.setText(satir, kTsKod, secilenKod.trimmed());
    g.setText(satir, kTsYuklu, QString::number(no));

    // The student's row as it stands now; nothing is written. The students
    // listed before keep what they were listed with: a code another copy
    // stores for one of them meanwhile is asked about at the save, not
    // taken as listed when the next student comes.
    depo_.tazele({no});
    const GunDizisi* saklanan = depo_.dizi(no, dizi());
    if (g.text(satir, kTsKod).trimmed().isEmpty() && saklanan) g.setText(satir, kTsKod, saklanan->kod(sira()));
    s.toplam = depo_.toplam(no, tamGun_, kFormSayimi);
    s.eklendi = true;
    return s;
}

core::KayitBildirimi TopluKodGirisi::Devamsizliklari_Kaydet(const grid::Grid& g, const core::DegisiklikSorucu& sor)
{
    auto uyar = [](const QString& metin) { return core::KayitBildirimi::Kaydedilmedi(metin); };
    const int gun = sira();
    if (gun == 0) return uyar(OkulYiliTarihHatasi(tarih_, core::oturum().OgretimYili));
    // Every row is checked before anything changes: a number typed over a
    // row without Enter was never looked up, so its student is unknown here.
    for (int r = 1; r <= g.maxRows(); ++r) {
        const qint64 no = numara(g, r);
        if (no == 0) continue;
        if (g.text(r, kTsYuklu) != QString::number(no) || !depo_.yuklu(no))
            return uyar(QStringLiteral("%1. satırdaki %2 numarası listeye eklenmedi; numarayı yazıp Enter tuşuna "
                                       "basınız. Devamsızlıklar kaydedilmedi.")
                            .arg(r)
                            .arg(no));
    }
    depo_.geriAl();
    for (int r = 1; r <= g.maxRows(); ++r) {
        const qint64 no = numara(g, r);
        if (no != 0) depo_.dizi(no, dizi())->yaz(gun, g.text(r, kTsKod));
    }
    core::KayitBildirimi b = depo_.kaydet(sor);
    if (!b.kaydedildi) depo_.geriAl();
    return b;
}

}  // namespace attendance
