import { contactEmail, donationUrl } from "../../tools/build-settings";

// The contact address and donation page the dialogs offer, as the build reads them.
describe("the dialogs' build settings", () => {
  afterEach(() => {
    delete process.env.ORVANTA_CONTACT_EMAIL;
    delete process.env.ORVANTA_DONATION_URL;
  });

  it("are empty when the build names none", () => {
    expect([contactEmail(), donationUrl()]).toEqual(["", ""]);
  });

  it("take an address and an https page, trimmed", () => {
    process.env.ORVANTA_CONTACT_EMAIL = " koreksi@orvanta.id ";
    process.env.ORVANTA_DONATION_URL = " https://donasi.example.id/orvanta ";
    expect([contactEmail(), donationUrl()]).toEqual(["koreksi@orvanta.id", "https://donasi.example.id/orvanta"]);
  });

  it.each([
    ["ORVANTA_CONTACT_EMAIL", "kontak", contactEmail],
    ["ORVANTA_CONTACT_EMAIL", "a b@c.d", contactEmail],
    ["ORVANTA_DONATION_URL", "http://donasi.example.id/", donationUrl],
    ["ORVANTA_DONATION_URL", "javascript:alert(1)", donationUrl],
    ["ORVANTA_DONATION_URL", "donasi.example.id", donationUrl],
  ])("refuse %s=%s with a clear error", (name, value, read) => {
    process.env[name] = value;
    expect(read).toThrow(new RegExp(name));
  });
});
