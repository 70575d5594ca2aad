#include "attendance/DevamDeposu.h"

#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"

#include <QFileInfo>
#include <QSet>

#include <array>

namespace attendance {

namespace {

const QString kOku = QStringLiteral("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");

GunDizisi Oku(const db::Value& v)
{
    return v.isNull() ? GunDizisi() : GunDizisi(v.asString());
}

// Which of `numaralar` are students of the file: one statement for a class,
// the numbers bound as one list, not one query a student. The number is read
// as an expression, not as the column: the answer needs none of the student
// table's field descriptions.
QSet<qint64> OgrenciOlanlar(db::Database& v, const QList<qint64>& numaralar)
{
    QSet<qint64> var;
    if (numaralar.isEmpty())
        return var;
    QString liste(u'[');
    for (const qint64 no : numaralar) {
        if (liste.size() > 1)
            liste += u',';
        liste += QString::number(no);
    }
    liste += u']';
    var.reserve(numaralar.size());
    for (db::Recordset rs = v.query(QStringLiteral("SELECT n.value FROM json_each(?) AS n WHERE EXISTS "
                                                   "(SELECT 1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=n.value)"),
                                    {liste});
         !rs.eof(); rs.moveNext())
        var.insert(rs.fields(0).asInt());
    return var;
}

bool SabahYazilir(DevamDeposu::Duzenlenen d) { return d != DevamDeposu::Duzenlenen::Oglen; }
bool OglenYazilir(DevamDeposu::Duzenlenen d) { return d != DevamDeposu::Duzenlenen::Sabah; }

}  // namespace

db::Database DevamDeposu::ArsivModuDosyasi()
{
    return core::YilVeritabaniAc(core::oturum().ArsivTuru == QLatin1String("A") ? QStringLiteral("A") : QString());
}

db::Database DevamDeposu::KonaklikDosyasi() { return core::YilVeritabaniAc(QString()); }

DevamDeposu::DevamDeposu(db::Database dosya, QString dugum) : dosya_(std::move(dosya)), dugum_(std::move(dugum)) {}

QString DevamDeposu::dosyaAdi() const { return QFileInfo(dosya_.path()).fileName(); }

void DevamDeposu::bosalt()
{
    sira_.clear();
    satirlar_.clear();
}

void DevamDeposu::yukle(const QList<qint64>& numaralar, Duzenlenen duzenlenen)
{
    bosalt();
    duzenlenen_ = duzenlenen;
    db::Transaction tx(dosya_, db::Transaction::Read);
    for (const qint64 no : numaralar) {
        if (satirlar_.contains(no))
            continue;
        satirlar_.insert(no, oku(no));
        sira_.append(no);
    }
    ogrenciligiOku();
    tx.commit();
}

DevamDeposu::Satir DevamDeposu::oku(qint64 no)
{
    Satir s;
    s.no = no;
    db::Recordset rs = dosya_.query(kOku, {no});
    if (!rs.eof()) {
        s.satirVar = true;
        s.ogrenciVardi = true;
        s.sabah = Oku(rs.fields(0).value());
        s.oglen = Oku(rs.fields(1).value());
    } else {
        s.ogrenciSorulacak = true;
    }
    s.yukluSabah = s.sabah;
    s.yukluOglen = s.oglen;
    return s;
}

// For the students just read without a row: whether a save that makes his
// row finds him gone, or never here. Read in the load's own transaction, one
// statement for all of them.
void DevamDeposu::ogrenciligiOku()
{
    QList<qint64> satirsiz;
    for (const Satir& s : std::as_const(satirlar_))
        if (s.ogrenciSorulacak)
            satirsiz.append(s.no);
    if (satirsiz.isEmpty())
        return;
    const QSet<qint64> var = OgrenciOlanlar(dosya_, satirsiz);
    for (Satir& s : satirlar_) {
        if (!s.ogrenciSorulacak)
            continue;
        s.ogrenciVardi = var.contains(s.no);
        s.ogrenciSorulacak = false;
    }
}

void DevamDeposu::tazele(const QList<qint64>& numaralar)
{
    db::Transaction tx(dosya_, db::Transaction::Read);
    for (const qint64 no : numaralar) {
        if (!satirlar_.contains(no))
            sira_.append(no);
        satirlar_.insert(no, oku(no));
    }
    ogrenciligiOku();
    tx.commit();
}

const DevamDeposu::Satir* DevamDeposu::satir(qint64 no) const
{
    const auto it = satirlar_.constFind(no);
    return it == satirlar_.constEnd() ? nullptr : &*it;
}

GunDizisi* DevamDeposu::dizi(qint64 no, Dizi hangi)
{
    const auto it = satirlar_.find(no);
    if (it == satirlar_.end())
        return nullptr;
    return hangi == Dizi::Sabah ? &it->sabah : &it->oglen;
}

const GunDizisi* DevamDeposu::dizi(qint64 no, Dizi hangi) const
{
    const Satir* s = satir(no);
    if (!s)
        return nullptr;
    return hangi == Dizi::Sabah ? &s->sabah : &s->oglen;
}

bool DevamDeposu::degisti() const
{
    for (const Satir& s : satirlar_)
        if ((SabahYazilir(duzenlenen_) && s.sabah != s.yukluSabah)
            || (OglenYazilir(duzenlenen_) && s.oglen != s.yukluOglen))
            return true;
    return false;
}

void DevamDeposu::geriAl()
{
    for (Satir& s : satirlar_) {
        s.sabah = s.yukluSabah;
        s.oglen = s.yukluOglen;
    }
}

DevamsizlikToplamlari DevamDeposu::toplam(qint64 no, bool tamGun, const SayimKurali& kural) const
{
    const Satir* s = satir(no);
    if (!s)
        return {};
    return tamGun ? Devamsizliklari_Topla({s->sabah.metin()}, kural)
                  : Devamsizliklari_Topla({s->sabah.metin(), s->oglen.metin()}, kural);
}

core::KayitBildirimi DevamDeposu::kaydet(const core::DegisiklikSorucu& sor) { return kaydet({}, sor); }

core::KayitBildirimi DevamDeposu::kaydet(const std::function<void(db::Database&)>& ek,
                                         const core::DegisiklikSorucu& sor)
{
    gidenler_.clear();
    const bool sabahYaz = SabahYazilir(duzenlenen_);
    const bool oglenYaz = OglenYazilir(duzenlenen_);
    const QString dosya = dosyaAdi();
    const auto kayitliDegilMetni = [&](qint64 no) {
        return QStringLiteral("%1 numaralı öğrenci %2 dosyasında kayıtlı değil; devamsızlıklar kaydedilmedi.")
            .arg(no)
            .arg(dosya);
    };
    const auto ogrenciVar = [&](qint64 no) {
        return dosya_.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no})
                   .asInt()
            != 0;
    };
    const QString bos = GunDizisi().metin();
    // A student without a row at the load whose days the clerk changed: his
    // row is made by the save.
    const auto satirYapilir = [&](const Satir& s) {
        return !s.satirVar && ((sabahYaz && s.sabah.metin() != bos) || (oglenYaz && s.oglen.metin() != bos));
    };
    if (!degisti() && !ek)
        return core::KayitBildirimi::Kaydedildi();     // nothing of the clerk's
    if (!core::YazmaHakkiVar(dugum_))
        return core::KayitBildirimi::YetkiYok();

    // Each student's day-strings, compared, asked about and merged day by
    // day: a student with a row edits it, one without makes it (the row
    // another copy made meanwhile takes the clerk's days over its blanks); a
    // loaded row another copy deleted is passed over, the others saved.
    const QString sabahSutun = QStringLiteral("D_Sabah"), oglenSutun = QStringLiteral("D_Oglen");
    const QString yil = core::oturum().OgretimYili;
    // In morning-and-noon mode the question names the roll-call as the
    // screen's options do ("Sabah", "Öğlen"); whole-day mode has one.
    const bool ikiYoklama = !core::oturum().TamGun;
    // A day's name is made only for a question; each student's namer holds
    // no more than his number and roll-call beside this, so that making
    // one for every changed student allocates nothing.
    struct GunAdlari {
        QString yil;
        bool ikiYoklama;
        QString ad(qint64 no, bool sabah, int parca) const
        {
            const int sira = parca + 1;
            const QDate gun = core::SiradakiTarih(sira, yil);
            const QString tarih = gun.isValid() ? gun.toString(QStringLiteral("dd.MM.yyyy"))
                                                : QStringLiteral("%1. gün").arg(sira);
            return ikiYoklama ? QStringLiteral("%1 numaralı öğrenci, %2 %3 yoklaması")
                                    .arg(no)
                                    .arg(tarih, sabah ? QStringLiteral("Sabah") : QStringLiteral("Öğlen"))
                              : QStringLiteral("%1 numaralı öğrenci, %2").arg(no).arg(tarih);
        }
    };
    const GunAdlari gunAdlari{yil, ikiYoklama};
    const auto gunAdi = [adlar = &gunAdlari](qint64 no, bool sabah) {
        const qint64 kod = no * 2 + (sabah ? 1 : 0);
        return [adlar, kod](int parca) { return adlar->ad(kod >> 1, (kod & 1) != 0, parca); };
    };
    core::YuklenenDegerler yuklenen(QStringLiteral("OgrenciDevamsizlik"), {QStringLiteral("D_Ogr_Konaklik_No")});
    core::KayitPlani plan;
    // Every row is looked at through the same few lists and pointers: a
    // class whose days the clerk left costs no copy. A stored row: the
    // string(s) the load was made for. A row made: both strings, the one
    // not edited blank, as both were loaded.
    db::Params anahtar{db::Value(qint64(0))};
    QList<core::ParcaliAlan> duzenlenen;
    if (sabahYaz)
        duzenlenen.append({sabahSutun, 1, {}});
    if (oglenYaz)
        duzenlenen.append({oglenSutun, 1, {}});
    const QList<core::ParcaliAlan> eklenen{{sabahSutun, 1, {}}, {oglenSutun, 1, {}}};
    std::array<core::ListePlani::ParcaliMetin, 2> metinler{};
    // Names a record made, from its key: one namer for every row.
    const std::function<void(core::PlanKaydi&)> adlandir = [&](core::PlanKaydi& k) {
        const qint64 no = k.anahtar.at(0).asInt();
        k.ad = QString::number(no) + QStringLiteral(" numaralı öğrenci");
        for (core::ParcaliAlan& p : k.parcali)
            p.ad = gunAdi(no, p.sutun == sabahSutun);
    };
    QList<qint64> kayitlar;     // the student of each record of the plan
    QSet<qint64> gidenOgrenciler;   // students no longer in the file: passed over
    QSet<qint64> gidenSatirlar;     // students whose loaded row another copy deleted

    qint64 hataliNo = 0;
    core::KayitSonucu sonuc;
    try {
        // A row is made only for a student of this file. One who was a
        // student of it at the load and has left since is passed over; a
        // number that never was one is the clerk's to correct.
        QList<qint64> yapilacak;
        for (const Satir& s : satirlar_)
            if (satirYapilir(s))
                yapilacak.append(s.no);
        if (!yapilacak.isEmpty()) {
            // In the screen's order, so that the first number refused is
            // the first the clerk sees.
            if (yapilacak.size() > 1) {
                QSet<qint64> yapilir(yapilacak.cbegin(), yapilacak.cend());
                yapilacak.clear();
                for (const qint64 no : std::as_const(sira_))
                    if (yapilir.contains(no))
                        yapilacak.append(no);
            }
            db::Transaction okuma(dosya_, db::Transaction::Read);
            const QSet<qint64> ogrenciler = OgrenciOlanlar(dosya_, yapilacak);
            for (const qint64 no : std::as_const(yapilacak)) {
                if (ogrenciler.contains(no))
                    continue;
                hataliNo = no;
                if (!dosya_.query(kOku, {no}).eof())
                    continue;
                if (!satir(no)->ogrenciVardi) {
                    okuma.commit();
                    return core::KayitBildirimi::Kaydedilmedi(kayitliDegilMetni(no));
                }
                gidenOgrenciler.insert(no);
            }
            okuma.commit();
            hataliNo = 0;
        }

        core::ListePlani liste(plan, yuklenen,
                               {core::Politika::Gitmisse::Atla, core::Politika::Eklenmisse::BosuDoldurSor});
        for (const qint64 no : sira_) {
            if (!gidenOgrenciler.isEmpty() && gidenOgrenciler.contains(no))
                continue;
            const Satir& s = *satirlar_.constFind(no);
            const auto anahtarYap = [&]() -> const db::Params& {
                anahtar[0] = db::Value(no);
                return anahtar;
            };
            int i = -1;
            if (s.satirVar) {
                size_t n = 0;
                if (sabahYaz)
                    metinler[n++] = {&s.sabah.metin(), &s.yukluSabah.metin()};
                if (oglenYaz)
                    metinler[n++] = {&s.oglen.metin(), &s.yukluOglen.metin()};
                i = liste.parcaliSatir(anahtarYap, true, duzenlenen, {metinler.data(), n}, adlandir);
            } else {
                metinler[0] = {sabahYaz ? &s.sabah.metin() : &bos, &bos};
                metinler[1] = {oglenYaz ? &s.oglen.metin() : &bos, &bos};
                i = liste.parcaliSatir(anahtarYap, false, eklenen, metinler, adlandir);
            }
            if (i >= 0)
                kayitlar.append(no);
        }
        if (ek)
            plan.ekYazim(ek, core::KayitPlani::EkYazimZamani::HerZaman);
        if (!plan.bos() || ek) {
            sonuc = plan.kaydet(dosya_, sor);
            if (!sonuc.kaydedildi())
                return core::KayitBildirimi::Kaydedilmedi(sonuc.mesaj(plan));
        }
        if (!sonuc.atlananlar.isEmpty()) {
            // A row gone with its student says more as the student gone
            // from the file.
            db::Transaction okuma(dosya_, db::Transaction::Read);
            for (const int i : std::as_const(sonuc.atlananlar)) {
                const qint64 no = kayitlar.value(i);
                hataliNo = no;
                (ogrenciVar(no) ? gidenSatirlar : gidenOgrenciler).insert(no);
            }
            okuma.commit();
            hataliNo = 0;
        }
        if (sonuc.tur == core::KayitSonucu::Degismedi && !ek && !plan.bos()) {
            // Nothing written (every day kept as another copy stored it):
            // the copies take what is stored.
            db::Transaction okuma(dosya_, db::Transaction::Read);
            for (const qint64 no : kayitlar)
                yuklenen.oku(dosya_, {no});
            okuma.commit();
        }
    } catch (const db::Error& e) {
        // A busy file is no student's fault: the one sentence of a busy save.
        if (core::MesgulMu(e))
            return core::KayitBildirimi::Kaydedilmedi(core::MesgulMesaji(dosya));
        if (plan.hataliKayit() >= 0)
            hataliNo = kayitlar.value(plan.hataliKayit());
        const QString ne = hataliNo > 0 ? QStringLiteral("%1 numaralı öğrencinin devamsızlıkları").arg(hataliNo)
                                        : QStringLiteral("Devamsızlıklar");
        return core::KayitBildirimi::Kaydedilmedi(
            QStringLiteral("%1 %2 dosyasına yazılamadı; hiçbir değişiklik kaydedilmedi.").arg(ne, dosya),
            sys::vbCritical);
    }
    // The copies hold what was stored.
    const bool okundu = sonuc.tur == core::KayitSonucu::Degismedi && !ek;
    for (int i = 0; i < kayitlar.size(); ++i) {
        const qint64 no = kayitlar.at(i);
        const QHash<QString, db::Value>* okunan = okundu ? yuklenen.degerler({no}) : nullptr;
        const QHash<QString, db::Value> kayitli = okundu ? (okunan ? *okunan : QHash<QString, db::Value>())
                                                         : plan.kayitliSatir(i);
        if (kayitli.isEmpty())
            continue;
        Satir& s = satirlar_[no];
        s.satirVar = true;
        s.ogrenciVardi = true;
        if (sabahYaz)
            s.sabah = s.yukluSabah = Oku(kayitli.value(QStringLiteral("d_sabah")));
        if (oglenYaz)
            s.oglen = s.yukluOglen = Oku(kayitli.value(QStringLiteral("d_oglen")));
    }
    if (gidenOgrenciler.isEmpty() && gidenSatirlar.isEmpty())
        return core::KayitBildirimi::Kaydedildi(sonuc.mesaj(plan));

    // The students gone leave the store, and the screen with it; each is
    // named: one gone from the file by the store's sentence, one whose row
    // went by the plan's.
    QStringList cumleler;
    for (const qint64 no : std::as_const(sira_))
        if (gidenOgrenciler.contains(no) || gidenSatirlar.contains(no)) {
            gidenler_.append(no);
            if (gidenOgrenciler.contains(no))
                cumleler << kayitliDegilMetni(no);
        }
    for (const qint64 no : std::as_const(gidenler_)) {
        satirlar_.remove(no);
        sira_.removeOne(no);
    }
    core::KayitSonucu satirlarinki = sonuc;
    satirlarinki.atlananlar.removeIf([&](int i) { return !gidenSatirlar.contains(kayitlar.value(i)); });
    if (const QString m = satirlarinki.mesaj(plan); !m.isEmpty())
        cumleler << m;      // it ends with the others saved, when any were
    else if (sonuc.tur == core::KayitSonucu::Kaydedildi)
        cumleler << QStringLiteral("Diğer değişiklikler kaydedildi.");
    core::KayitBildirimi b = core::KayitBildirimi::Kaydedildi(cumleler.join(u'\n'));
    b.stil = sys::vbOKOnly | sys::vbExclamation;
    return b;
}

}  // namespace attendance
