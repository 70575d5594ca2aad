// The monthly belletmen letter of October with 60 staff, eight holders on
// each of three slots a day (2,000 duties from September to November, 744 of
// them in October), with an upper and a lower rich text, from the day rows to
// the PDF bytes (target under 1 s).

#include "bench/BenchMain.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "duty/AylikBelletmenListesiRaporu.h"
#include "duty/AylikNobetListesi.h"
#include "platform/db/Database.h"
#include "platform/report/Exporters.h"
#include "platform/rtf/RtfReader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "bench/BenchOturumu.h"

namespace {

// The braces around CALISMAYILI, AYADI and the other names are escaped, so an RTF reader keeps
// them as text, while an unescaped brace opens or closes a group, such as the one that limits the
// bold. Other letters are byte escapes in code page 1254: \'fd is ı.
const QByteArray kUst =
    "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\\pard\\qj\\f0\\fs20 "
    "\\{CALISMAYILI\\} E\\'f0itim-\\'d6\\'f0retim Y\\'fdl\\'fd {\\b \\{AYADI\\}} ay\\'fd i\\'e7in "
    "konakl\\'fdk belletmen ve n\\'f6bet\\'e7i \\'f6\\'f0retmen listesi a\\'fea\\'f0\\'fdda \\'e7\\'fdkar\\'fdlm\\'fd\\'fet\\'fdr. "
    "Bilgilerinizi rica ederim. {\\b \\{OKULMUDURU\\}} \\{MUDURYRDADI\\}\\par}";
const QByteArray kAlt =
    "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\\pard\\f0\\fs18 "
    "{\\b NOT:} N\\'f6bet de\\'f0i\\'fei\\'fflikleri idareye yaz\\'fdl\\'fd olarak bildirilir.\\par"
    "\\pard\\qr {\\b Okul M\\'fcd\\'fcr\\'fc}\\par}";

struct Yil {
    QTemporaryDir kok;

    Yil()
    {
        benchOturumu(kok.path(), QStringLiteral("2026-2027"));
        db::Database v = core::YilVeritabaniAc(QString());
        // One transaction for the whole fill; otherwise SQLite would commit each of some 2,000
        // inserts separately.
        db::Transaction tx(v);
        for (int i = 1; i <= 60; ++i)
            v.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (?,?,?)",
                      {1000 + i, QStringLiteral("Öğretmen%1").arg(i), QStringLiteral("Çalışkanoğlu%1").arg(i)},
                      db::FailOnError);
        // The slot text comes from the number: 1 gives "0-8", 2 gives "8-16", 3 gives "16-24".
        for (int s = 1; s <= 3; ++s)
            v.execute("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (?,?,1)",
                      {s, QStringLiteral("%1-%2").arg(s * 8 - 8).arg(s * 8)}, db::FailOnError);
        // About 2,000 duties from September to the end of November.
        int n = 0;
        // 91 days of 24 duties would make 2,184, so the cap on n ends the inserts after 83 full
        // days and the first slot of 23 November; October stays complete. The modulo keeps staff
        // numbers within 1001 to 1060, the rows inserted above: 1 September is day 244, so slot 1
        // starts at 1001 + 251 % 60 = 1012. The eight holders of a slot are consecutive and so
        // distinct.
        for (QDate d(2026, 9, 1); d <= QDate(2026, 11, 30); d = d.addDays(1))
            for (int s = 1; s <= 3; ++s)
                for (int k = 0; k < 8 && n < 2000; ++k, ++n)
                    v.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                              "VALUES (?, 'G', ?, ?, ?, 8)",
                              {d, s, 1001 + (d.dayOfYear() + s * 7 + k) % 60, k < 5 ? 1 : 2}, db::FailOnError);
        tx.commit();
    }
};

Yil& yil()
{
    static Yil y;
    return y;
}

void BM_AylikMektupPdf(benchmark::State& state)
{
    // Called before the loop so that filling the year file is not timed.
    yil();
    QTextDocument ust, alt;
    rtf::read(kUst, ust);
    rtf::read(kAlt, alt);
    qint64 bayt = 0;
    for (auto _ : state) {
        // Opened anew in each iteration, so the measured time includes opening the year file.
        db::Database v = core::YilVeritabaniAc(QString());
        std::vector<duty::GunSatiri> s = duty::AyinGunleri(v, 1, QStringLiteral("2026-2027"));
        duty::NobetcileriYaz(v, s);
        auto r = rpt::make<duty::AylikBelletmenListesiRaporu>(s, ust, alt, QStringLiteral("EKİM"),
                                                              duty::MektupAyarlariniOku(QStringLiteral("2026-2027")),
                                                              duty::KagitKodu(QStringLiteral("A4")));
        r->run();
        // The PDF goes to memory, which keeps disk writes of the output out of the result.
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        rpt::writePdf(r->pages(), &b);
        bayt = b.size();
    }
    state.counters["pdf_bytes"] = double(bayt);
}
BENCHMARK(BM_AylikMektupPdf)->Unit(benchmark::kMillisecond);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
