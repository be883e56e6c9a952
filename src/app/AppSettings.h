#pragma once

// The user's preferences. They are read from "app.ini" once at start, and every setter writes its key back
// at once, so there is nothing to save. For the user-interface thread only.

#include "app/SetupAccess.h"

#include <QDate>
#include <QRgb>
#include <QString>

#include <array>

enum CheckSpan { CheckNever = 0, CheckWeekly = 1, CheckMonthly = 2 };

/// The colours of the rich-text tool bar, as 0xRRGGBB.
using TextColors = std::array<QRgb, 7>;

void loadSettings();

/// Stores the language code; an empty one stands for the system's language.
void decideLanguage(const QString& code);
QString getLang();
bool isLangChs();
bool isLangCht();

/// "chs", "cht" or "en": the languages of texts that come from the web services.
QString getLangSuffix();

/// The zoom of the screen view in percent; unclamped it is -1 until one was stored.
int getLastZoomRate(bool clamp);
void setLastZoomRate(int percent);
int clampZoomRate(int percent);

/// How long to wait for a card's reply: 500 to 5000 milliseconds.
int getTimeout();
void setTimeout(int milliseconds);

/// The number of the style sheet, 1 to 4.
int getSkin();
void setSkin(int skin);

/// Whether the Wi-Fi dialog remembers passwords.
bool isRemember();
void setRemember(bool remember);

/// The font family of the user interface; empty for the system's.
QString getFontName();
void setFontName(const QString& family);

QString getLastProjPath();
void setLastProjPath(const QString& path);

QString getLastOpenDir();
void setLastOpenDir(const QString& folder);

/// When the Wi-Fi hint was last shown, in milliseconds since 1970.
qint64 getLastWifiTip();
void setLastWifiTip(qint64 milliseconds);

bool isAutoSyncTime();
void setAutoSyncTime(bool on);

bool isSyncTimeBroadcast();
void setSyncTimeBroadcast(bool on);

/// When the cards' clocks were last set automatically, in seconds since 1970.
qint64 getLastSyncTime();
void setLastSyncTime(qint64 seconds);

/// Days between two automatic settings of the cards' clocks.
int getSyncInterval();
void setSyncInterval(int days);

/// Where the touch window starts: 0 on its home page, 1 with the quick text.
int getStartTo();
void setStartTo(int page);

int getSmartSearch();
void setSmartSearch(int policy);

int getTimePageDefaultDelay();
void setTimePageDefaultDelay(int seconds);

int getTrimEndingSpace();
void setTrimEndingSpace(int policy);

int getLimitVideoSize();
void setLimitVideoSize(int megabytes);

/// The day of the last update check.
QDate getLastCheck();
void setLastCheck(QDate day);

/// A CheckSpan; any other number counts as weekly.
int getCheckSpan();
void setCheckSpan(int span);

/// Bit i is set when text colour i is offered.
int getTextColorState();
void setTextColorState(int bits);

TextColors getTextColors();
void setTextColors(const TextColors& colors);

/// Days between two automatic update checks.
int getCheckPeriodDays();

// No dialog changes the rest: whoever installs the program sets them in the file.

/// The code that opens this level of the hardware set-up.
QString getAccessCode(SetupAccess level);

/// Where updates, resources and bug reports are served; empty for nowhere.
QString getWebBaseUrl();

/// The password with which a card's access point leaves the factory.
QString getDefaultWifiPassword();

/// The key constant of firmware files; the file holds it as hexadecimal digits.
QByteArray getFirmwareKey();
