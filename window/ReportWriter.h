#pragma once

#include "session/Report.h"

#include <QImage>
#include <QPageSize>
#include <QString>

// The report of one exercise on one page of a PDF, through Qt's own PDF writer: the sections'
// HTML laid out at the page's width and, where it is taller than the page, drawn smaller to fit,
// so that nothing is cut at the page's edges. `plot` is drawn under the results. False when the
// file cannot be written.
bool WriteReportPdf(const QString& path, const std::vector<kelmora::ReportSection>& sections,
                    const QImage& plot, QPageSize::PageSizeId size);

// The page size of the user's paper: US Letter where the locale measures in inches (the US and
// its neighbours in that), A4 elsewhere.
QPageSize::PageSizeId UsersPaper();
