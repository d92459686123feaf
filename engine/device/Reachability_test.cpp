/*
 * Feeds hand-written route tables to FromRouteTables and checks the stored value and its names,
 * without reading the machine's own tables.
 */
#include "engine/device/Reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr const char* kIpv4Header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(Reachability, ADefaultRouteThatIsUpMeansTheLocalNetwork) {
    using enum Connectivity;
    struct Case {
        const char* name;
        std::string ipv4, ipv6;
        Connectivity expected;
    };
    // The subnet row fails on its non-zero destination and mask, and the down row because 0002
    // lacks bit 0x1. The loopback row fails three ways: the interface is lo, 00200200 lacks 0x1,
    // and it has 0x200 set. The IPv6 cases keep an IPv4 table with only its header, so the result
    // can come only from the second table.
    const Case cases[] = {
        {"ipv4 default route", std::string(kIpv4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         LocalNetwork},
        {"only a subnet route", std::string(kIpv4Header) + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "",
         Offline},
        {"default route down", std::string(kIpv4Header) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         Offline},
        {"nothing but the header", kIpv4Header, "", Offline},
        {"ipv6 default route", kIpv4Header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
         "00000400 00000002 00000000 00000003     eth0\n",
         LocalNetwork},
        {"ipv6 unreachable default on loopback", kIpv4Header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
         "ffffffff 00000001 00000000 00200200       lo\n",
         Offline},
    };
    for (const auto& c : cases) EXPECT_EQ(Reachability::FromRouteTables(c.ipv4, c.ipv6), c.expected) << c.name;
}

TEST(Reachability, IsASettableValueWithNamesForTheConsole) {
    // The value is shared by the whole process, so the test starts from the default and puts it
    // back at the end.
    Reachability::Reset();
    EXPECT_EQ(Reachability::Get(), Connectivity::LocalNetwork);
    Reachability::Set(Connectivity::Offline);
    EXPECT_EQ(Reachability::Get(), Connectivity::Offline);
    EXPECT_EQ(Reachability::Parse("MobileData"), Connectivity::MobileData);
    // Names are matched with their exact case.
    EXPECT_FALSE(Reachability::Parse("offline"));
    Reachability::Reset();
}

}  // namespace
}  // namespace engine
