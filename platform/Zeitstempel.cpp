/*
 * Turns a calendar time, given or read from the clock, into text.
 */
#include "platform/Zeitstempel.h"

#include <cstdio>

std::string Zeitstempel(const std::tm& zeit) {
    char puffer[128];
    // tm_mon starts at 0 and tm_year at 1900: 0 and 124 give 01.2024.
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%d - %02d:%02d:%02d", zeit.tm_mday,
                  zeit.tm_mon + 1, zeit.tm_year + 1900, zeit.tm_hour, zeit.tm_min, zeit.tm_sec);
    return puffer;
}

std::string Zeitstempel() {
    std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&jetzt, &ortszeit);
    return Zeitstempel(ortszeit);
}
