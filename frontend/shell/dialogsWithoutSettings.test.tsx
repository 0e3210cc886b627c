// @vitest-environment jsdom
import { render, screen, within } from "@testing-library/react";
import { AboutDialog } from "./AboutDialog";
import { SplashDialog } from "./SplashDialog";

// A build that names neither a contact address nor a donation page.
vi.mock("./buildSettings", () => ({
  builderCredit: "Dibangun oleh Brennick",
  contactEmail: null,
  donationUrl: null,
  donationServiceName: "",
  donationUrlLabel: "",
}));

describe("the dialogs of a build without a contact address or donation page", () => {
  it.each([
    ["splash", () => <SplashDialog onEnterApp={() => {}} />, "Splash Screen Orvanta", "Kirimkan koreksi"],
    ["about", () => <AboutDialog onClose={() => {}} onShowSplash={() => {}} />, "Tentang Orvanta", "Koreksi & masukan"],
  ])("%s shows no address and no link, and keeps its buttons", (_name, dialog, label, contactLine) => {
    render(dialog());
    const shown = within(screen.getByRole("dialog", { name: label }));
    expect(shown.queryAllByRole("link")).toEqual([]);
    expect(shown.queryByText(new RegExp(contactLine))).toBeNull();
    expect(shown.getAllByRole("button").length).toBeGreaterThanOrEqual(2);
  });
});
