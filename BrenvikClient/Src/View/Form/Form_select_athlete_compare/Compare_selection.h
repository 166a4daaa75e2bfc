#pragma once

#include <BrenvikLib/Record_types.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// 1 November before the latest season to 30 April of it. Without seasons, the season that contains
// `today` (from July on, the season of the next year).
std::pair<QDate, QDate> default_date_range(const std::vector<int>& seasons, const QDate& today);

// The date format with its year written in full: a two-digit year ("yy") becomes "yyyy", so that
// a typed year keeps its century ("M/d/yy" gives "M/d/yyyy", "dd.MM.yy" gives "dd.MM.yyyy").
QString with_full_year(QString format);

// The two dates, the earlier first.
std::pair<QDate, QDate> ordered_dates(const QDate& first, const QDate& second);

// The participants mode of a participants item's value: a negative value as it is, a row of
// `athletes` the athlete's id; anything else (no number, a row out of range) -1.
int participants_mode(const QVariant& value, const std::vector<Person>& athletes);
