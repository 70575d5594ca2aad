#pragma once
// Runs one benchmark of this same program in child processes, one after the
// other, and returns each child's mean time in milliseconds. Each child gets
// its own random hash seed (QT_HASH_SEED is taken out of its environment), so
// a path whose speed depends on the seed shows in the worst child, which one
// process alone may never hit.
//
//   const QList<double> ms = cocuklardaOlc("BM_Sayim", 8);
//   state.SetIterationTime(*std::max_element(ms.begin(), ms.end()) / 1000);

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Empty on failure (a child that did not run or printed no time).
inline QList<double> cocuklardaOlc(const QString& benchmark, int cocukSayisi, double enAzSaniye = 0.3)
{
    QList<double> sureler;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.remove(QStringLiteral("QT_HASH_SEED"));
    for (int i = 0; i < cocukSayisi; ++i) {
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--benchmark_filter=^%1$").arg(benchmark), QStringLiteral("--benchmark_format=json"),
                 QStringLiteral("--benchmark_min_time=%1").arg(enAzSaniye)});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) return {};
        const QJsonArray b = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(u"benchmarks").toArray();
        if (b.isEmpty()) return {};
        const QJsonObject o = b.first().toObject();
        const QString birim = o.value(u"time_unit").toString();
        const double carpan = birim == u"s" ? 1000 : birim == u"ms" ? 1 : birim == u"us" ? 1e-3 : 1e-6;
        sureler << o.value(u"real_time").toDouble() * carpan;
    }
    return sureler;
}
