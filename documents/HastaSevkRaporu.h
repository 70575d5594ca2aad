#pragma once
// The sick-referral layouts: the referral paper on a full A4 page
// ("AR_HastaSevk") or on A5 ("AR_HastaSevkYarim"), one paper a page from the
// paper rows the screen composes; the civil-servant examination request of
// 33 numbered boxes ("AR_S_HASTAYARIMYENI"), one form a page for every ticked
// free boarder of the student list; and the combined document
// ("Act_HastaSevkBirlesik") that holds the pages of both runs, each page on
// its own paper size.

#include "documents/HastaSevk.h"
#include "platform/report/Report.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace documents {

class HastaSevkRaporu : public rpt::Report {
public:
    // `satirlar`: the paper rows (SevkSatiri), one paper each, in order.
    HastaSevkRaporu(QList<QStringList> satirlar, bool yarim);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    QList<QStringList> satirlar_;
    bool yarim_;
    int satir_ = 0;
};

class HastaSevkMemurRaporu : public rpt::Report {
public:
    // `liste`: the student list's rows, columns 1..9 at 0..8 (tick, boarding
    // number, first name, surname, school, kind, class, school number,
    // identity number); ticked rows of kind "1" get a form.
    HastaSevkMemurRaporu(QList<QStringList> liste, MemurFormuBilgileri bilgi);

    static constexpr int kKutuSayisi = 33;

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    QList<QStringList> liste_;
    MemurFormuBilgileri bilgi_;
    int imlec_ = 0;
};

class HastaSevkBirlesikRaporu : public rpt::Report {
public:
    HastaSevkBirlesikRaporu();

protected:
    void initialize() override;
    void reportStart() override;
    void toolbarClick(rpt::Tool& tool) override;
};

// The combined document: the pages of the referral papers, then those of
// the civil-servant forms (both runs already made), each page keeping its
// own paper size; committed, so showing it makes no pages of its own.
std::unique_ptr<HastaSevkBirlesikRaporu> BirlesikSevkBelgesi(const rpt::Document& kagitlar,
                                                             const rpt::Document& formlar);

}  // namespace documents
