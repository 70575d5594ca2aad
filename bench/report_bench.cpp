// Report engine speed: a 1,000-row, three-column list with page header and
// footer and a group every 20 rows, run to the page model, then written as
// PDF, RTF and XLSX, and one page painted as the preview does.

#include "platform/report/Exporters.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace rpt;

namespace {

class List1000 : public Report {
public:
    explicit List1000(int rows) : Report(QStringLiteral("AR_Liste1000")), rows_(rows)
    {
        pageSettings().paperSize = PaperLetter;
        pageSettings().leftMargin = pageSettings().rightMargin = 720;
        auto& ph = pageHeader();
        ph.height = 1440;
        auto& t = ph.label(QStringLiteral("Baslik"), {0, 0, 10800, 330});
        t.text = QStringLiteral("YATILI ÖĞRENCİ LİSTESİ");
        t.font = {QStringLiteral("Arial"), 12, true};
        t.align = HAlign::Center;
        ph.label(QStringLiteral("Okul"), {0, 400, 10800, 285}).text = QStringLiteral("ŞİŞLİ YATILI BÖLGE OKULU");
        const char16_t* heads[] = {u"Sıra", u"Adı Soyadı", u"Oda"};
        const double xs[] = {0, 1200, 7200}, ws[] = {1200, 6000, 3600};
        for (int i = 0; i < 3; ++i) {
            auto& h = ph.label(QStringLiteral("H%1").arg(i), {xs[i], 1100, ws[i], 300});
            h.text = QString::fromUtf16(heads[i]);
            h.font.bold = true;
            h.borders.setAll(true);
        }
        ph.label(QStringLiteral("SayfaLbl"), {8800, 700, 1000, 285}).text = QStringLiteral("Sayfa :");
        ph.field(QStringLiteral("Sayfa"), {9800, 700, 1000, 285}).pageNumber = true;
        auto [gh, gf] = addGroup(QStringLiteral("Grup"), QStringLiteral("Grup"));
        gh.height = 300;
        gh.backColor = QColor(224, 224, 224);
        gh.field(QStringLiteral("GrupAdi"), {0, 0, 6000, 300}).dataField = QStringLiteral("Grup");
        gf.height = 0;
        detail().height = 285;
        const char* names[] = {"Sira", "Adi", "Oda"};
        for (int i = 0; i < 3; ++i) {
            auto& f = detail().field(QString::fromLatin1(names[i]), {xs[i], 0, ws[i], 285});
            f.dataField = QString::fromLatin1(names[i]);
            f.borders.setAll(true);
        }
        pageFooter().height = 1125;
        pageFooter().line(QStringLiteral("Cizgi"), {0, 60}, {10800, 60});
        for (int i = 0; i < 3; ++i)
            pageFooter().label(QStringLiteral("Onay%1").arg(i), {i * 3600.0, 200, 3600, 800}).text =
                QStringLiteral("Belletmen Öğretmen\rAd Soyad\rİmza");
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        static const QString names[] = {QStringLiteral("Ayşe Çağlar"), QStringLiteral("İsmail Öztürk"),
                                        QStringLiteral("Gülşen Işık"), QStringLiteral("Ömer Şahin")};
        if (i_ >= rows_) return;
        fields().setValue(QStringLiteral("Sira"), i_ + 1);
        fields().setValue(QStringLiteral("Adi"), names[i_ % 4] + QLatin1Char(' ') + QString::number(i_));
        fields().setValue(QStringLiteral("Oda"), QStringLiteral("Oda %1").arg(i_ / 4 + 1));
        fields().setValue(QStringLiteral("Grup"), QStringLiteral("%1. Kat").arg(i_ / 20 + 1));
        ++i_;
        eof = false;
    }

private:
    int rows_, i_ = 0;
};

void BM_RunToPages(benchmark::State& st)
{
    List1000 r(int(st.range(0)));
    int pages = 0;
    for (auto _ : st) {
        r.run();
        pages += r.pages().count();
    }
    st.counters["pages"] = r.pages().count();
    st.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunToPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    qint64 size = 0;
    int pages = 0;
    for (auto _ : st) {
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        writePdf(r.pages(), &buf);
        size = out.size();
        pages += r.pages().count();
    }
    st.counters["pdf_kb"] = double(size) / 1024.0;
    st.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

void BM_RunAndPdf(benchmark::State& st)
{
    List1000 r(1000);
    int pages = 0;
    for (auto _ : st) {
        r.run();
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        writePdf(r.pages(), &buf);
        pages += r.pages().count();
    }
    st.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunAndPdf)->Unit(benchmark::kMillisecond);

void BM_RtfXlsx(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    QTemporaryDir dir;
    qint64 rtf = 0, xlsx = 0;
    for (auto _ : st) {
        rtf = rtfBytes(r.pages()).size();
        writeXlsx(r.pages(), dir.filePath(QStringLiteral("l.xlsx")));
        xlsx = QFileInfo(dir.filePath(QStringLiteral("l.xlsx"))).size();
    }
    st.counters["rtf_kb"] = double(rtf) / 1024.0;
    st.counters["xlsx_kb"] = double(xlsx) / 1024.0;
}
BENCHMARK(BM_RtfXlsx)->Unit(benchmark::kMillisecond);

void BM_PaintPage(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    const double k = 96.0 / 1440.0;  // 100 % on a 96 dpi screen
    QImage img(QSize(int(12240 * k), int(15840 * k)), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : st) {
        QPainter p(&img);
        p.scale(k, k);
        paintPage(p, r.pages().page(i++ % r.pages().count()));
    }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

void BM_SaveLoad(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.rdf"));
    for (auto _ : st) {
        r.pages().save(path);
        Document d;
        Document::load(path, d);
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
