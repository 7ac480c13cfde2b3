// ?developer opens the developer panel, as --developer does on the desktop.
import { waitFor } from "../harness.mjs";

export default async function (t) {
  const page = await t.newPage(undefined, "?developer");
  await waitFor(page, "the developer panel", (s) => s.ready && s.widgets && s.widgets["dev.close"], 60);
  t.check("?developer opens the developer panel", true);
}
