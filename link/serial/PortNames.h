#pragma once
// The names of the radio's ports and speeds, in one place for the window and the command line. The
// program stores a port as "COM1" ... "COM9" or "\\.\COM10" ... "\\.\COM20" and shows it as "COM1" ...
// "COM20"; on Linux each stands for a device file, by default COM1-10 /dev/ttyUSB0-9, COM11-16
// /dev/ttyACM0-5 and COM17-20 /dev/ttyS0-3. The speeds are the four items of Port Speed, stored as
// "9600bps" ... "57600bps" and given to larkspur-cli as their bit rates.
#include "link/serial/LineSettings.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace larkspur {

inline constexpr int kComPortCount = 20;

// The port's name as the user reads it, "COM1" ... "COM20"; "COM1" for a number outside.
QString ComShownName(int port);

// The radio's port name of port 1..20: "COM1" ... "COM9", "\\.\COM10" ... "\\.\COM20"; "COM1"
// for a number outside.
QString ComDeviceName(int port);

// 1..20 for "COMn" or "\\.\COMn" (either form, any n in range); 0 for anything else.
int ComPortOfDeviceName(const QString& deviceName);

// The port number of a stored port name; anything that is not one of the twenty names as the program
// stores them is port 1.
int CommPortNumber(const QString& portName);

// The device file port 1..20 stands for when nothing else names one; empty for a number outside.
QString DefaultDevicePath(int port);

// The speeds of Port Speed, 1 to 4, in the order of the menu.
struct PortSpeed {
    int bitsPerSecond;
    BaudRate baudRate;
};
inline constexpr std::array<PortSpeed, 4> kPortSpeeds{{{9600, BaudRate::Bps9600},
                                                       {19200, BaudRate::Bps19200},
                                                       {38400, BaudRate::Bps38400},
                                                       {57600, BaudRate::Bps57600}}};
inline constexpr int kSpeedCount = static_cast<int>(kPortSpeeds.size());

// "9600bps", "19200bps", "38400bps", "57600bps" for speeds 1 to 4; speed 1's for anything outside.
QString SpeedName(int speed);
// The speed number of a stored speed name; anything unknown is 1 (9600 bit/s).
int CommSpeedNumber(const QString& speedName);
// The speed number of a bit rate written in digits ("19200" is 2); 0 when it is none of the four.
int SpeedOfBitRate(std::string_view digits);
// The line's bit rate of speed 1 to 4; 9600 bit/s for anything outside.
BaudRate BaudRateOfSpeed(int speed);
// "9600, 19200, 38400 or 57600": the bit rates as a usage message lists them.
std::string BitRateList();
// The same bit rates as a usage line offers them: "9600|19200|38400|57600".
std::string BitRateChoices();

}  // namespace larkspur
