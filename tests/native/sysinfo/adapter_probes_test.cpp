/*
 * Tests DriverAdapterProbes on a fake display driver, registry and locale. ProbeAtiAdapter
 * combines two driver queries, the display device list and two registry texts into one adapter
 * record. ProbeDisplayClassKey combines the display class key with clock readings taken per
 * adapter index. Each test builds a fresh Probes, changes what the fakes answer, runs a probe, and
 * checks both the result and what the driver was asked. The probes object keeps state between
 * calls, so the later probes in a test check what carries over from an earlier one.
 */
#include "sysinfo/adapter_probes.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_display_driver.h"
#include "tests/fakes/fake_registry.h"
#include "tests/fakes/fake_shell.h"

namespace tamsendor::sysinfo {
namespace {

using platform::ClockPart;
using platform::RegistryRoot;

constexpr char kAsic[] = "SOFTWARE\\ATI Technologies\\CDS\\0000\\0\\ASIC";
constexpr char kMemory[] = "SOFTWARE\\ATI Technologies\\CDS\\0000\\0\\Memory";
constexpr char kClass[] =
    "SYSTEM\\ControlSet001\\Control\\Class\\{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000";
constexpr std::uint32_t kClocksQuery = 0x110013;
constexpr std::uint32_t kMemoryQuery = 0x400103;

// Bundles the fakes with the probes under test. The fakes are declared before probes, so they are
// constructed first and already exist when probes binds to them.
struct Probes {
  // An ATI adapter whose clocks query answers 62100 and 50000 hundredths of MHz.
  Probes() {
    // Each answer is a list of byte offset and value pairs the fake writes into the reply. The
    // value at offset 44 is the core clock and the one at offset 12 is the memory clock, so 62100
    // comes out as 621.00 MHz.
    driver.atiAnswers[kClocksQuery] = {{44, 62100}, {12, 50000}};
    // An empty answer still counts as answered. Erasing it instead makes the adapter invalid, as
    // the memory-query case below shows.
    driver.atiAnswers[kMemoryQuery] = {};
    // The device named as the first display gives the card name. Both ids carry the vendor code
    // the probe accepts; the cases below change it to make other vendors.
    driver.devices = {{"\\\\.\\DISPLAY1", "Radeon X1950 Pro", "PCI\\VEN_1002&DEV_7280"},
                      {"\\\\.\\DISPLAY2", "Radeon X1950 Pro Secondary", "PCI\\VEN_1002&DEV_72A0"}};
  }
  fakes::FakeDisplayDriver driver;
  fakes::FakeRegistry registry;
  fakes::FakeLocaleClock locale;
  DriverAdapterProbes probes{driver, registry, locale};
};

TEST(AdapterProbesTest, AnAtiAdapterWithItsClocksAndRegistryTexts) {
  Probes p;
  p.registry.CreateKey(RegistryRoot::LocalMachine, kAsic);
  p.registry.WriteString(RegistryRoot::LocalMachine, kAsic, "Bus Type", "PCI Express (x16)");
  p.registry.CreateKey(RegistryRoot::LocalMachine, kMemory);
  p.registry.WriteString(RegistryRoot::LocalMachine, kMemory, "Type", "GDDR3");
  const platform::AtiAdapterInfo ati = p.probes.ProbeAtiAdapter();
  EXPECT_TRUE(ati.Valid);
  EXPECT_EQ(ati.CardName, "Radeon X1950 Pro");
  EXPECT_EQ(ati.CoreClock, "621.00 MHz");
  EXPECT_EQ(ati.MemoryClock, "500.00 MHz");
  EXPECT_EQ(ati.BusType, "PCI Express ") << "cut before the bracket, its blank kept";
  EXPECT_EQ(ati.MemoryType, "GDDR3") << "a text without a bracket is taken whole";
  // The exact inputs: the clocks query, then the memory query.
  ASSERT_EQ(p.driver.atiInputs.size(), 2u);
  EXPECT_EQ(p.driver.atiInputs[0], (std::array<std::uint32_t, 4>{16, kClocksQuery, 0, 0}));
  EXPECT_EQ(p.driver.atiInputs[1], (std::array<std::uint32_t, 4>{16, kMemoryQuery, 0, 0}));

  // The locale's separator; a missing memory type empties it, and a later probe without ATI's
  // keys keeps the texts it had.
  p.locale.decimalSeparator = ",";
  // Deleting and recreating the Memory key leaves it without a Type value, so the second probe's
  // memory type is empty rather than the old GDDR3.
  p.registry.DeleteKey(RegistryRoot::LocalMachine, kMemory);
  p.registry.CreateKey(RegistryRoot::LocalMachine, kMemory);
  const platform::AtiAdapterInfo second = p.probes.ProbeAtiAdapter();
  EXPECT_EQ(second.CoreClock, "621,00 MHz");
  EXPECT_EQ(second.MemoryType, "");
  p.registry.DeleteKey(RegistryRoot::LocalMachine, kAsic);
  p.registry.WriteString(RegistryRoot::LocalMachine, kMemory, "Type", "DDR2");
  // With the ASIC key gone, neither registry text is read. The bus type keeps the first probe's
  // text, and the memory type keeps the second probe's empty one, even though DDR2 is now written.
  const platform::AtiAdapterInfo third = p.probes.ProbeAtiAdapter();
  EXPECT_EQ(third.BusType, "PCI Express ");
  EXPECT_EQ(third.MemoryType, "");
}

TEST(AdapterProbesTest, WhatIsNoAtiAdapter) {
  const struct {
    const char* what;
    void (*set)(fakes::FakeDisplayDriver&);
    bool valid;
    const char* card;
  } cases[] = {
      {"the clocks query refused", [](auto& d) { d.atiAnswers.erase(kClocksQuery); }, false, ""},
      {"the memory query refused", [](auto& d) { d.atiAnswers.erase(kMemoryQuery); }, false, ""},
      {"another vendor", [](auto& d) { d.devices[0].DeviceID = "PCI\\VEN_10DE&DEV_0193"; }, false,
       ""},
      {"no devices listed", [](auto& d) { d.devices.clear(); }, false, ""},
      // No "\\.\DISPLAY1": no description, and the vendor is the last listed device's.
      {"no first display, an ATI device last",
       [](auto& d) { d.devices[0].DeviceName = "\\\\.\\DISPLAY3"; }, true, ""},
      {"no first display, another vendor last",
       [](auto& d) {
         d.devices[0].DeviceName = "\\\\.\\DISPLAY3";
         d.devices[1].DeviceID = "PCI\\VEN_8086&DEV_2A42";
       },
       false, ""},
  };
  for (const auto& c : cases) {
    // A fresh Probes for each case, so no case sees another case's changes or probe state.
    Probes p;
    c.set(p.driver);
    const platform::AtiAdapterInfo ati = p.probes.ProbeAtiAdapter();
    EXPECT_EQ(ati.Valid, c.valid) << c.what;
    EXPECT_EQ(ati.CardName, c.card) << c.what;
  }
}

// A driver without ATI's escape may return success and leave the answer as it was given, zeroed:
// that is no answer. A clock the driver did fill in makes one, the other reading as it came.
TEST(AdapterProbesTest, AClocksAnswerWithBothClocksZeroIsNoAnswer) {
  const struct {
    const char* what;
    std::uint32_t core;    // hundredths of MHz, at byte 44
    std::uint32_t memory;  // at byte 12
    bool valid;
    const char* coreText;
    const char* memoryText;
  } cases[] = {
      {"both clocks zero", 0, 0, false, "", ""},
      {"the core clock zero", 0, 50000, true, "0.00 MHz", "500.00 MHz"},
      {"the memory clock zero", 62100, 0, true, "621.00 MHz", "0.00 MHz"},
      {"both clocks given", 62100, 50000, true, "621.00 MHz", "500.00 MHz"},
  };
  for (const auto& c : cases) {
    Probes p;
    // Replaces the whole clocks answer, so both offsets are written in every case, zeros included.
    p.driver.atiAnswers[kClocksQuery] = {{44, c.core}, {12, c.memory}};
    const platform::AtiAdapterInfo ati = p.probes.ProbeAtiAdapter();
    EXPECT_EQ(ati.Valid, c.valid) << c.what;
    EXPECT_EQ(ati.CardName, c.valid ? "Radeon X1950 Pro" : "") << c.what;
    EXPECT_EQ(ati.CoreClock, c.coreText) << c.what;
    EXPECT_EQ(ati.MemoryClock, c.memoryText) << c.what;
  }
}

TEST(AdapterProbesTest, TheDisplayClassKeyAndItsClockReadings) {
  constexpr std::uint32_t MHz = 1000000;
  Probes p;
  p.registry.CreateKey(RegistryRoot::LocalMachine, kClass);
  p.registry.WriteString(RegistryRoot::LocalMachine, kClass, "DriverDesc", "GeForce 8800 GTX");
  for (std::uint32_t i = 0; i < 3; ++i) {
    // Index i reads 300 + 150·i MHz for the core and 500 + 200·i MHz for the memory. For indexes 0
    // to 2 that is 300, 450 and 600, then 500, 700 and 900.
    p.driver.clocks[{i, ClockPart::Core}] = {(300 + 150 * i) * MHz};
    p.driver.clocks[{i, ClockPart::Memory}] = {(500 + 200 * i) * MHz};
  }
  const platform::DisplayClassInfo display = p.probes.ProbeDisplayClassKey();
  EXPECT_TRUE(display.Valid);
  EXPECT_EQ(display.DriverDesc, "GeForce 8800 GTX");
  // ClockList lists the core readings of indexes 0 to 2 first, then the memory readings, in whole
  // MHz (the driver's values divided by 1000000).
  EXPECT_EQ(p.probes.ClockList(),
            (std::vector<std::string>{"300", "450", "600", "500", "700", "900"}));
  // Both speeds equal index 2's readings: 600 MHz for the core and 900 MHz for the memory.
  EXPECT_EQ(display.GpuSpeed, "600 MHz");
  EXPECT_EQ(display.MemorySpeed, "900 MHz");
  // A reading that answers is asked again: 12 first readings, 6 second ones.
  EXPECT_EQ(p.driver.clockQueries, 18);
}

TEST(AdapterProbesTest, TheClassKeySectionOnlyWithSixReadingsOfThisProbe) {
  constexpr std::uint32_t MHz = 1000000;
  const struct {
    const char* what;
    bool key;
    std::vector<std::uint32_t> secondCore;  // readings of index 2, first and second
    int answered;                           // indexes 0 to answered-1 answer, core and memory
    bool valid;
  } cases[] = {
      {"no class key", false, {600 * MHz}, 3, false},
      {"a driver that refuses the escape", true, {600 * MHz}, 0, false},
      {"four readings", true, {600 * MHz}, 2, false},
      {"a second reading of 0", true, {600 * MHz, 0}, 3, false},
      {"six readings", true, {600 * MHz}, 3, true},
  };
  for (const auto& c : cases) {
    Probes p;
    if (c.key)
      p.registry.CreateKey(RegistryRoot::LocalMachine, kClass);
    // Each index below answered gets one core and one memory reading, so answered is half the
    // number of readings. A value of 2 gives the four readings of that case.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(c.answered); ++i) {
      p.driver.clocks[{i, ClockPart::Core}] = {(300 + 150 * i) * MHz};
      p.driver.clocks[{i, ClockPart::Memory}] = {(500 + 200 * i) * MHz};
    }
    // Index 2's core readings are replaced only when index 2 answers. With 0 or 2 answering
    // indexes, secondCore goes unused.
    if (c.answered > 2)
      p.driver.clocks[{2, ClockPart::Core}] = c.secondCore;
    EXPECT_EQ(p.probes.ProbeDisplayClassKey().Valid, c.valid) << c.what;
  }
  // An earlier probe's speeds do not stay behind a later one without readings.
  Probes p;
  p.registry.CreateKey(RegistryRoot::LocalMachine, kClass);
  for (std::uint32_t i = 0; i < 3; ++i) {
    p.driver.clocks[{i, ClockPart::Core}] = {(300 + 150 * i) * MHz};
    p.driver.clocks[{i, ClockPart::Memory}] = {(500 + 200 * i) * MHz};
  }
  ASSERT_TRUE(p.probes.ProbeDisplayClassKey().Valid);
  // Clearing every reading leaves the class key in place, so only the missing readings make the
  // later probe invalid. Its speeds and clock list must be reset, not carried over.
  p.driver.clocks.clear();
  const platform::DisplayClassInfo later = p.probes.ProbeDisplayClassKey();
  EXPECT_FALSE(later.Valid);
  EXPECT_EQ(later.GpuSpeed, "");
  EXPECT_TRUE(p.probes.ClockList().empty());
}

}  // namespace
}  // namespace tamsendor::sysinfo
