// The request frames of the IO-Link families, each as its example writes it, with the device
// file of the family that sends it.
#include "tst_iolink_examples.h"

namespace IoLinkExamples {

void vAddFrameRows()
{
    // The master's own frames: connection check, start-up, poll, fetch, write result.
    vAddFrame("connection check 03 51 12 01, four bytes back", "iolink-generic.json", "03 51 12 01");
    vAddFrame("start-up 04 73 11 09 03", "iolink-generic.json", "04 73 11 09 03");
    vAddFrame("start-up 03 70 21 03", "iolink-generic.json", "03 70 21 03");
    vAddFrame("poll 02 70 22", "iolink-generic.json", "02 70 22");
    vAddFrame("fetch 02 73 27", "iolink-generic.json", "02 73 27");
    vAddFrame("write result 02 52 25", "iolink-generic.json", "02 52 25");
    vAddFrame("going offline 03 40 21 00", "vesto2q-pressure.json", "03 40 21 00");
    vAddFrame("going offline 04 43 11 09 00", "vesto2q-pressure.json", "04 43 11 09 00");
    vAddFrame("disconnect 03 43 21 05", "ostra-rfid.json", "03 43 21 05");
    vAddFrame("ProcessDataOutputOperate 06 4C 24 00 00 01 98", "eskar-laser.json", "06 4C 24 00 00 01 98");
    vAddFrame("DeviceOperate 06 5D 24 00 00 01 99", "ostra-rfid.json", "06 5D 24 00 00 01 99");
    // The master initialisation and the direct parameter pages.
    vAddFrame("master start-up 04 70 11 01 01", "quenna-reflex.json", "04 70 11 01 01");
    vAddFrame("initialisation 03 62 12 08", "quenna-reflex.json", "03 62 12 08");
    vAddFrame("initialisation 03 70 12 03", "quenna-reflex.json", "03 70 12 03");
    vAddFrame("initialisation 03 43 12 05", "quenna-reflex.json", "03 43 12 05");
    vAddFrame("record read 03 40 12 3C", "quenna-reflex.json", "03 40 12 3C");
    vAddFrame("record read 03 64 12 2F", "quenna-reflex.json", "03 64 12 2F");
    vAddFrame("identification by bytes 03 40 12 33", "quenna-reflex.json", "03 40 12 33");
    vAddFrame("identification by bytes 03 62 12 34", "quenna-reflex.json", "03 62 12 34");
    vAddFrame("second fetch 02 73 28", "quenna-reflex.json", "02 73 28");
    // The count octet 05 and five more: "05 52 26 BF 43 00" goes out as six octets (a listing
    // with a seventh 00 has one octet more than its count; the program follows the count).
    vAddFrame("read with the address octets BF 43 00, six octets", "quenna-reflex.json", "05 52 26 BF 43 00", false);
    vAddFrame("direct parameter page 1: read of index 0", "quenna-reflex.json", "05 62 26 00 00 00");
    vAddFrame("the parameter record: read of index 1", "quenna-reflex.json", "05 73 26 01 00 00");
    vAddFrame("UlvarSmall page 1: read of index 0", "ulvarsmall.json", "05 62 26 00 00 00");
    vAddFrame("UlvarSmall page 2: read of index 1", "ulvarsmall.json", "05 73 26 01 00 00");
    // The probe of the register sensors' plug-in: set-up, vendor, product name and ID.
    vAddFrame("probe set-up 04 61 11 3C 01", "iolink-generic.json", "04 61 11 3C 01");
    vAddFrame("probe set-up 04 51 11 3E 00", "iolink-generic.json", "04 51 11 3E 00");
    vAddFrame("probe set-up 04 61 11 3D 00", "iolink-generic.json", "04 61 11 3D 00");
    vAddFrame("vendor name: read of index 0x10", "iolink-generic.json", "05 76 26 10 00 00");
    vAddFrame("product name: read of index 0x12", "iolink-generic.json", "05 57 26 12 00 00");
    vAddFrame("product ID: read of index 0x13", "vesto2q-pressure.json", "05 46 26 13 00 00");
    // The system commands: index 2, sub-index 0, one command byte.
    vAddFrame("ParamDownloadStart 06 52 24 02 00 00 03", "irven-ultrasonic.json", "06 52 24 02 00 00 03");
    vAddFrame("ParamDownloadEnd 06 70 24 02 00 00 04", "pelda-laser.json", "06 70 24 02 00 00 04");
    vAddFrame("ParamDownloadStore 06 61 24 02 00 00 05", "irven-ultrasonic.json", "06 61 24 02 00 00 05");
    vAddFrame("device reset 06 4A 24 02 00 00 80", "eskar-laser.json", "06 4A 24 02 00 00 80");
    vAddFrame("application reset 06 5B 24 02 00 00 81", "eskar-laser.json", "06 5B 24 02 00 00 81");
    vAddFrame("restore factory settings 06 6B 24 02 00 00 82", "eskar-laser.json", "06 6B 24 02 00 00 82");
    vAddFrame("back-to-box 06 7A 24 02 00 00 83", "eskar-laser.json", "06 7A 24 02 00 00 83");
    vAddFrame("locator start 06 5B 24 02 00 00 7E", "casto-laser.json", "06 5B 24 02 00 00 7E");
    vAddFrame("locator stop 06 4A 24 02 00 00 7F", "casto-laser.json", "06 4A 24 02 00 00 7F");
    vAddFrame("Ostra location button 06 6E 24 02 00 00 A0", "ostra-rfid.json", "06 6E 24 02 00 00 A0");
    vAddFrame("teach TEACHBUTTONAir 06 6E 24 02 00 00 A0", "vestoxl-level.json", "06 6E 24 02 00 00 A0");
    vAddFrame("teach TEACHBUTTONCh1 06 7F 24 02 00 00 A1", "vestoxl-level.json", "06 7F 24 02 00 00 A1");
    vAddFrame("teach TEACHBUTTONCh2 06 4F 24 02 00 00 A2", "vestoxl-level.json", "06 4F 24 02 00 00 A2");
    vAddFrame("teach TEACHBUTTONTriggerZero 06 5E 24 02 00 00 A3", "vestoxl-level.json", "06 5E 24 02 00 00 A3");
    vAddFrame("teach TEACHBUTTONTriggeTank 06 7C 24 02 00 00 A4", "vestoxl-level.json", "06 7C 24 02 00 00 A4");
    // Laser distance sensors with measuring-range pages.
    vAddFrame("calibration value V1: index 9820", "eskar-laser.json", "05 49 26 5C 26 00");
    vAddFrame("calibration value V2: index 9821", "eskar-laser.json", "05 58 26 5D 26 00");
    vAddFrame("calibration value V3: index 9822", "eskar-laser.json", "05 68 26 5E 26 00");
    vAddFrame("calibration value V4: index 9823", "eskar-laser.json", "05 79 26 5F 26 00");
    vAddFrame("linearity request: index 9999", "eskar-laser.json", "05 64 26 0F 27 00");
    vAddFrame("exposure-time window flag: index 9872", "eskar-laser.json", "05 49 26 90 26 00");
    vAddFrame("object info 1: write 0 to index 4626", "eskar-laser.json", "06 43 24 12 12 00 00");
    vAddFrame("object info 1: write 1 to index 4624", "eskar-laser.json", "06 73 24 10 12 00 01");
    vAddFrame("signal profile chunk 0: index 4628, sub-index 0", "eskar-laser.json", "05 51 26 14 12 00");
    vAddFrame("signal profile chunk 1", "eskar-laser.json", "05 40 26 14 12 01");
    vAddFrame("signal profile chunk 2", "eskar-laser.json", "05 70 26 14 12 02");
    vAddFrame("signal profile chunk 3", "eskar-laser.json", "05 61 26 14 12 03");
    vAddFrame("signal profile chunk 4", "eskar-laser.json", "05 43 26 14 12 04");
    vAddFrame("LowerThresholdA1 12.3456 as 12345 at 61;0;9", "eskar-laser.json", "09 61 24 3D 00 00 00 00 30 39");
    vAddFrame("an int of 3 at 60;0;6", "eskar-laser.json", "06 73 24 3C 00 00 03");
    vAddFrame("Casto exposure-time window flag", "casto-laser.json", "05 49 26 90 26 00");
    vAddFrame("Casto signal profile chunk 0", "casto-laser.json", "05 51 26 14 12 00");
    vAddFrame("Casto signal profile chunk 4", "casto-laser.json", "05 43 26 14 12 04");
    vAddFrame("SwitchingThresholdA2 12.5 as 12500 at 61;0;9", "casto-laser.json", "09 54 24 3D 00 00 00 00 30 D4");
    // Safety light curtain.
    vAddFrame("beam count: index 322", "brena-curtain.json", "05 4A 26 42 01 00");
    vAddFrame("save 06 5B 24 41 00 00 01", "brena-curtain.json", "06 5B 24 41 00 00 01");
    vAddFrame("cancel 06 6B 24 41 00 00 02", "brena-curtain.json", "06 6B 24 41 00 00 02");
    vAddFrame("read of index 0x011B", "brena-curtain.json", "05 75 26 1B 01 00");
    vAddFrame("read of index 0x0121", "brena-curtain.json", "05 46 26 21 01 00");
    vAddFrame("read of index 0x0133", "brena-curtain.json", "05 73 26 33 01 00");
    vAddFrame("read of index 0x0141", "brena-curtain.json", "05 7A 26 41 01 00");
    // Distance sensors with switching outputs and the ultrasonic families.
    vAddFrame("Delvo2 object data: index 0x1211", "delvo2-laser.json", "05 52 26 11 12 00");
    vAddFrame("Garbo1 object data: index 0x1211", "garbo1-ultrasonic.json", "05 52 26 11 12 00");
    vAddFrame("Garbo1 crash counter: index 0x1323", "garbo1-ultrasonic.json", "05 52 26 23 13 00");
    vAddFrame("Adrel2 jump read: index 703", "adrel2-cascade.json", "05 5B 26 BF 02 00");
    vAddFrame("Adrel2 SSC1 threshold, sub unit: index 4138", "adrel2-cascade.json", "05 51 26 2A 10 00");
    vAddFrame("Adrel2 SSC1 threshold, master: index 632", "adrel2-cascade.json", "05 49 26 78 02 00");
    vAddFrame("Adrel2 SSC2 threshold, sub unit: index 4139", "adrel2-cascade.json", "05 40 26 2B 10 00");
    vAddFrame("Adrel2 SSC2 threshold, master: index 633", "adrel2-cascade.json", "05 58 26 79 02 00");
    vAddFrame("Adrel2 write 1 to index 0x102E", "adrel2-cascade.json", "06 73 24 2E 10 00 01");
    vAddFrame("Adrel2 firmware: index 23", "adrel2-cascade.json", "05 54 26 17 00 00");
    vAddFrame("Adrel1 SSC1 jump: index 687", "adrel1-ultrasonic.json", "05 4F 26 AF 02 00");
    vAddFrame("Adrel1 SSC2 jump: index 703", "adrel1-ultrasonic.json", "05 5B 26 BF 02 00");
    vAddFrame("Adrel1 firmware: index 23", "adrel1-ultrasonic.json", "05 54 26 17 00 00");
    vAddFrame("Kelba download start", "kelba-ultrasonic.json", "06 52 24 02 00 00 03");
    vAddFrame("Kelba download store", "kelba-ultrasonic.json", "06 61 24 02 00 00 05");
    // Colour sensors.
    vAddFrame("Josta write 300 to index 70, size 7", "josta-colour.json", "07 6D 24 46 00 00 01 2C");
    vAddFrame("Josta read of index 70", "josta-colour.json", "05 49 26 46 00 00");
    vAddFrame("Novra jump mode set: index 703", "novra-colour.json", "05 5B 26 BF 02 00");
    vAddFrame("Novra jump mode clear: index 496", "novra-colour.json", "05 73 26 F0 01 00");
    // RFID head.
    vAddFrame("Ostra parameter read: index 0x0043", "ostra-rfid.json", "05 4A 26 43 00 00");
    // Level and fluid sensors.
    vAddFrame("VestoxL sweep first half: index 90", "vestoxl-level.json", "05 6D 26 5A 00 00");
    vAddFrame("VestoxL sweep second half: index 91", "vestoxl-level.json", "05 7C 26 5B 00 00");
    vAddFrame("VestoxL LED colour: index 79", "vestoxl-level.json", "05 7A 26 4F 00 00");
    vAddFrame("VestoPSL sweep first half: index 90", "vestopsl-level.json", "05 6D 26 5A 00 00");
    vAddFrame("VestoPSL sweep second half: index 91", "vestopsl-level.json", "05 7C 26 5B 00 00");
    vAddFrame("VestoPSL frequency window 1 = 10, 90 at 64;0;7", "vestopsl-level.json", "07 57 24 40 00 00 0A 5A");
    vAddFrame("VestoPSL read of index 64", "vestopsl-level.json", "05 7A 26 40 00 00");
    vAddFrame("VestoPSL second fetch 02 73 28", "vestopsl-level.json", "02 73 28");
    vAddFrame("VestoPSL read of index 36 after the reset", "vestopsl-level.json", "05 54 26 24 00 00", false);
    vAddFrame("Vesto2P product ID", "vesto2p-pressure.json", "05 46 26 13 00 00");
    vAddFrame("Vesto product ID", "vesto-flow.json", "05 46 26 13 00 00");
    vAddFrame("Vesto5Q product ID", "vesto5q-pressure.json", "05 46 26 13 00 00");
    vAddFrame("Vesto5P product ID", "vesto5p-pressure.json", "05 46 26 13 00 00");
    // Laser distance sensors, print-mark sensors.
    vAddFrame("Pelda simulation group: index 0x251F", "pelda-laser.json", "05 51 26 1F 25 00");
    vAddFrame("Selva SSC1 jump: index 687", "selva-printmark.json", "05 4F 26 AF 02 00");
    vAddFrame("Selva read of index 0x0240", "selva-printmark.json", "05 5B 26 40 02 00");
    vAddFrame("Selva jump mode clear: index 496", "selva-printmark.json", "05 73 26 F0 01 00");
    vAddFrame("Selva locator start", "selva-printmark.json", "06 5B 24 02 00 00 7E");
    // Sensors with two taught outputs, the ultrasonic model with its derivatives.
    vAddFrame("Pirko write 0 to index 0x0040", "pirko-distance.json", "06 5B 24 40 00 00 00");
    vAddFrame("Pirko write 0 to index 0x0041", "pirko-distance.json", "06 4A 24 41 00 00 00");
    vAddFrame("Pirko 300 at index 60, size 7", "pirko-distance.json", "07 46 24 3C 00 00 01 2C");
    vAddFrame("Pirko 5 at index 60, size 6", "pirko-distance.json", "06 40 24 3C 00 00 05");
    vAddFrame("Pirko read of index 60", "pirko-distance.json", "05 62 26 3C 00 00");
    vAddFrame("Pirko read of index 64", "pirko-distance.json", "05 7A 26 40 00 00");
    vAddFrame("Ruvel DynamicReadjustmentTime: index 0x0304", "ruvel-group.json", "05 40 26 04 03 00");
    vAddFrame("Ruvel write 0 to index 0x0040", "ruvel-group.json", "06 5B 24 40 00 00 00");
    // Laser families with restart and process-data docks; the counter and ultrasonic families.
    vAddFrame("Hobra 1000 at index 30, size 7", "hobra-laser.json", "07 40 24 1E 00 00 03 E8");
    vAddFrame("Hobra read of index 30", "hobra-laser.json", "05 67 26 1E 00 00");
    vAddFrame("Ubrin zero write to index 90", "ubrin-ultrasonic.json", "06 4C 24 5A 00 00 00");
    vAddFrame("Ubrin zero write to index 544", "ubrin-ultrasonic.json", "06 46 24 20 02 00 00");
    vAddFrame("Iskel Counter1: index 0x0500", "iskel-ring.json", "05 61 26 00 05 00");
    vAddFrame("Iskel CounterPeriodCounter: index 0x0503", "iskel-ring.json", "05 51 26 03 05 00");
    vAddFrame("Iskel OnePulseStatus: index 0x0506", "iskel-ring.json", "05 52 26 06 05 00");
    vAddFrame("Iskel SensitivityValue: index 0x0270", "iskel-ring.json", "05 6B 26 70 02 00");
    vAddFrame("Iskel OutputTimeDelayValue: index 0x0271", "iskel-ring.json", "05 7A 26 71 02 00");
    vAddFrame("Iskel write 1 to index 0x0270, size 6", "iskel-ring.json", "06 5B 24 70 02 00 01");
    vAddFrame("Iskel write 0x0102 to index 0x0271, size 7", "iskel-ring.json", "07 6B 24 71 02 00 01 02");
}

} // namespace IoLinkExamples
