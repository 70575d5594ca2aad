// The absence fetch against the local https test site: one class of 30
// students over five school days (a listing per day, every student's four
// boxes read), from "Öğrencileri Al" to the end of the run. Target: under 15 s.

#include "bench/BenchMain.h"
#include "eregister/app/AnaPencere.h"
#include "eregister/app/Menuler.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"
#include "eregister/web/EokulOturumu.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/eregister/site/TestSitesi.h"

#include <QApplication>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds one class of 30 students twice, as JSON on the local test site and as rows in a temporary
// year database, then times the absence screen fetching that class over five days. Ortam does the
// whole setup in its constructor: site data, main window and login, local rows, then the screen
// with its class ticked and dates set. The benchmark runs the fetch on that prepared screen and
// compares the row count with the number worked out while the data was made. A null ekran tells it
// that the setup stopped early.
const QString kSube = QStringLiteral("5. Sınıf / A Şubesi");

struct Ortam {
    testsupport::TestSitesi site;
    QTemporaryDir klasor;
    sys::ScriptedPrompter mesajlar;
    std::unique_ptr<eregister::AnaPencere> pencere;
    eregister::DevamsizlikAlEkrani* ekran = nullptr;
    int beklenen = 0;   // absence rows the run must find

    Ortam()
    {
        if (!site.hazir()) return;
        QJsonArray ogrenciler;
        QJsonObject devam;
        const QDate pazartesi(2026, 11, 30);
        for (int i = 1; i <= 30; ++i) {
            // A leading 1 and ten zero-padded digits: student 7 becomes 10000000007. The
            // OgrenciMAin insert further down uses the same expression, so site and database hold
            // the same number for a student.
            const QString tc = QStringLiteral("1%1").arg(i, 10, 10, QChar(u'0'));
            ogrenciler.append(QJsonObject{{"tc", tc}, {"no", QString::number(100 + i)}, {"ad", QStringLiteral("AD%1").arg(i)},
                                          {"soyad", QStringLiteral("SOYAD%1").arg(i)}, {"sube", kSube}});
            for (int g = 0; g < 5; ++g) {
                // An absence exists only where i + g divides by 4, which is 37 of the 150
                // student-days. Student 4 on day 0 gets "T" and counts one row; student 3 on day 1
                // gets "YG" and counts two. Twelve of the 37 are "YG", so beklenen ends at 25 + 24
                // = 49.
                if ((i + g) % 4) continue;
                const QString anahtar = kSube + u'|' + pazartesi.addDays(g).toString(QStringLiteral("dd/MM/yyyy"));
                QJsonObject gun = devam.value(anahtar).toObject();
                gun.insert(tc, (i % 3) ? "T" : "YG");
                beklenen += (i % 3) ? 1 : 2;
                // value() handed out a copy, so the day's object has to be put back or the new
                // entry is lost.
                devam.insert(anahtar, gun);
            }
        }
        site.aktarimVerisi({{"subeler", QJsonArray{kSube}}, {"ogrenciler", ogrenciler}, {"devam", devam}});

        eregister::AnaPencere::Secenekler s;
        s.aracKlasoru = klasor.path();
        s.ayarlar.site = site.site();
        s.sabitListesi = site.sabitListesi();
        s.guvenilenSertifika = site.parmakIzi();
        pencere = std::make_unique<eregister::AnaPencere>(s);
        pencere->girisSor = [](const QString&) -> std::optional<eregister::GirisBilgileri> {
            return eregister::GirisBilgileri{QString::fromLatin1(testsupport::TestSitesi::kKullanici),
                                             QString::fromUtf8(testsupport::TestSitesi::kSifre),
                                             QString::fromLatin1(testsupport::TestSitesi::kKod)};
        };
        pencere->uyari = [](const QString&) {};
        pencere->bilgi = [](const QString&) {};
        pencere->show();
        pencere->ilkEtkinlestirme();
        pencere->oturum()->baglaneOKUL();
        auto vt = eregister::OgrenciVeritabaniAc(klasor.path(), pencere->DersYili());
        if (!vt) return;
        vt->execute("INSERT INTO Siniflar (S_Sinifkod, S_Seviye) VALUES ('5-A', 'I5')");
        for (int i = 1; i <= 30; ++i)
            vt->execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo) "
                        "VALUES (?, ?, ?, '5-A', ?)",
                        {100 + i, QStringLiteral("AD%1").arg(i), QStringLiteral("SOYAD%1").arg(i),
                         QStringLiteral("1%1").arg(i, 10, 10, QChar(u'0'))});
        // Must be registered before MenuSecimi: the menu choice runs this factory, and that is
        // what sets ekran.
        pencere->ekranKaydet(eregister::menu::DevamsizlikAl, [this](eregister::AnaPencere& w) {
            return ekran = new eregister::DevamsizlikAlEkrani(w);
        });
        pencere->MenuSecimi(eregister::menu::DevamsizlikAl);
        if (!ekran) return;
        ekran->findChild<QTableWidget*>(QStringLiteral("vaSpreadSiniflar"))->item(0, 0)->setCheckState(Qt::Checked);
        ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bas"))->setDate(pazartesi);
        ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bit"))->setDate(pazartesi.addDays(4));
    }
};

void DevamsizliklariAl(benchmark::State& state)
{
    Ortam& o = benchOrtami<Ortam>();
    if (!o.ekran) return state.SkipWithError("test sitesi ya da ekran açılamadı");
    sys::ScopedPrompter kapsam(sys::setPrompter, o.mesajlar);
    for (auto _ : state) {
        o.ekran->DevamsizliklariAl();
        // A fetch that stopped halfway would look fast, so a wrong row count turns the result into
        // an error.
        if (o.ekran->satirlar().size() != o.beklenen) return state.SkipWithError("beklenen satırlar gelmedi");
    }
}

}  // namespace

BENCHMARK(DevamsizliklariAl)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

KONAKLIK_BENCH_MAIN(QApplication)
