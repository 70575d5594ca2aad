#pragma once
// Where the tool talks to, from the Linux settings file <data root>/linux.conf,
// group [eokul]:
//
//   [eokul]
//   site=https://e-okul.meb.gov.tr         the e-register site (https only)
//   sabitler=https://…/Services/e-okul/eokulconstant1.asp   the page-constants list
//   sabitDosyasi=/path/to/list.txt          or the same list from a local file
//   guncelleme=https://…                    the update service (host part)
//   bekleme=60                              the longest wait for a page or a service, in seconds
//
// Unset services are simply not asked.

#include <QString>

namespace eregister {

struct EokulAyarlari {
    QString site = QStringLiteral("https://e-okul.meb.gov.tr");
    QString sabitlerAdresi;
    QString sabitDosyasi;
    QString guncellemeAdresi;
    int beklemeSiniriSn = 60;

    // The version file's address on the update service ("" when unset).
    QString surumDosyasiAdresi() const;
};

// Reads the group from a settings file; defaults for what it does not hold.
EokulAyarlari EokulAyarlariniOku(const QString& ayarDosyasi);

}  // namespace eregister
