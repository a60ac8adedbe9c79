/*
 * Turns the configuration row of a model into the installation object that runs it.
 * CreateInstallation finds the row by the model's thingId and hands it to Construct, which picks
 * the class from the row's installationType. The new object belongs to the caller. Null is an
 * ordinary result, so a caller has to check for it.
 */
#include "level/installation/InstallationFactory.h"

#include "engine/data/ContentError.h"
#include "level/config/HotelConfigHepler.h"
#include "level/installation/DinnerTable.h"
#include "level/installation/HotelInstallationModel.h"
#include "level/installation/PreCheckIn.h"
#include "level/installation/Room.h"
#include "level/installation/attraction/Arena.h"
#include "level/installation/attraction/BathHouse.h"
#include "level/installation/attraction/MultiSouvenirs.h"
#include "level/installation/machine/DropOff.h"
#include "level/installation/machine/Kitchen.h"
#include "level/installation/machine/SideDish.h"
#include "level/installation/machine/Steamer.h"
#include "level/installation/parking/CarPack.h"
#include "level/installation/parking/Valet.h"

namespace bellhop {
namespace {

// Must run inside ReportingContentErrors, because a constructor can throw ContentError when its
// model lacks a required part, as Lodging's does through Part("TipLight").
std::unique_ptr<HotelInstallation> Construct(HotelInstallationModel& model, const HotelInstallationConf& conf) {
    using Type = HotelInstallationType;
    switch (conf.installationType) {
        case Type::Room:
            return std::make_unique<Room>(model, conf);
        case Type::Machine:
            return std::make_unique<Machine>(model, conf);
        case Type::PreCheckin:
            return std::make_unique<PreCheckIn>(model, conf);
        case Type::Kitchen:
            return std::make_unique<Kitchen>(model, conf);
        case Type::SideDish:
            return std::make_unique<SideDish>(model, conf);
        case Type::BathHouse:
            return std::make_unique<BathHouse>(model, conf);
        case Type::Arena:
            return std::make_unique<Arena>(model, conf);
        case Type::Valet:
            return std::make_unique<Valet>(model, conf);
        case Type::CarPack:
            return std::make_unique<CarPack>(model, conf);
        case Type::Souvenirs:
            return std::make_unique<MultiSouvenirs>(model, conf);
        case Type::Steamer:
            return std::make_unique<Steamer>(model, conf);
        case Type::DropOff:
            return std::make_unique<DropOff>(model, conf);
        case Type::DinnerTable:
            return std::make_unique<DinnerTable>(model, conf);
        // Food rows have no installation class. The case is spelled out and there is no default,
        // so a compiler that checks switches over enums can point out a type added later without a
        // case.
        case Type::Food:
            break;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<HotelInstallation> CreateInstallation(HotelInstallationModel& model) {
    std::unique_ptr<HotelInstallation> installation;
    if (const HotelInstallationConf* conf = HotelConfigHepler::Instance().GetHotelInstallationConf(model.thingId)) {
        // If construction throws, the assignment never happens and the pointer stays null, so a
        // half-built installation can't get out.
        ReportingContentErrors([&] { installation = Construct(model, *conf); });
    }
    return installation;
}

}  // namespace bellhop
