#pragma once
// The two layouts of the users screen: AR_Kullanici (the rights of one user)
// and AR_KullanimHaritasi (every entry of the rights grid, the usage map,
// whose finished pages are kept as USEMAP.RDF for "Menü Listesi").
// Both print the rows they are given, in order; no password is printed.

#include "platform/report/Report.h"

#include <QList>

namespace app {

struct HakSatiri {
    QString caption;
    bool node = false;      // a node row (with ticks); otherwise a group heading
    bool okuma = false;
    bool yazma = false;
};

// The rows of the rights grid with no user's ticks.
QList<HakSatiri> bosHakSatirlari();

class AR_Kullanici : public rpt::Report {
public:
    AR_Kullanici(QString kullanici, QList<HakSatiri> satirlar);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    QString kullanici_;
    QList<HakSatiri> satirlar_;
    int sayac_ = 0;
    // The menu heading the rows being placed come under, named again at the
    // top of a page they go on to.
    QString grupBasligi_;
    bool grupYeni_ = false;
};

class AR_KullanimHaritasi : public rpt::Report {
public:
    // `kayitYolu`: where the finished pages are saved ("" saves nothing).
    AR_KullanimHaritasi(QList<HakSatiri> satirlar, QString surum, QString kayitYolu);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    QList<HakSatiri> satirlar_;
    QString kayitYolu_;
    int sayac_ = 0;
};

QString usageMapFileName();   // "USEMAP.RDF"

}  // namespace app
