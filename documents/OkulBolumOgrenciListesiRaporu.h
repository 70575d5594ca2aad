#pragma once
// "Act_OkulBolumOgrenciLst", the student list by school department: the rows
// the department screen's last query found, numbered from 1, under the
// school's name and the list date as typed, with three approval blocks at
// the foot of every page.

#include "documents/BolumOgrenciListesi.h"
#include "platform/report/Report.h"

namespace documents {

class OkulBolumOgrenciListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Okul Bölümlerine Göre Öğrenci Listesi");

    OkulBolumOgrenciListesiRaporu(const QList<BolumOgrencisi>& satirlar, QString okulAdi, QString listeTarihi);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    QList<BolumOgrencisi> satirlar_;  // shared copy: a later query leaves this run alone
    QString okulAdi_, listeTarihi_;
    int SiraSayaci = 1;
};

}  // namespace documents
