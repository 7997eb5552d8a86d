--> STYLE : TORVANE
with Ada.Text_IO;
with Ada.Strings.Fixed;

package body Inventory is

   C_Capacity : constant := 500;

   type T_SLOT is record
      Used    : BOOLEAN := FALSE;
      Article : T_ARTICLE;
   end record;

   type T_SLOT_ARRAY is array (1 .. C_Capacity) of T_SLOT;

   Slots : T_SLOT_ARRAY;
   Count : NATURAL := 0;

   function Find (Id : in T_ARTICLE_ID) return NATURAL is
   begin
      for Index in Slots'range loop
         if Slots (Index).Used and then Slots (Index).Article.Id = Id then
            return Index;
         end if;
      end loop;
      return 0;
   end Find;

   function Free_Slot return NATURAL is
   begin
      for Index in Slots'range loop
         if not Slots (Index).Used then
            return Index;
         end if;
      end loop;
      return 0;
   end Free_Slot;

   procedure Add (Article : in T_ARTICLE) is
      Index : NATURAL := Find (Article.Id);
   begin
      if Index /= 0 then
         Slots (Index).Article.Quantity :=
           Slots (Index).Article.Quantity + Article.Quantity;
         return;
      end if;
      Index := Free_Slot;
      if Index = 0 then
         raise Storage_Error;
      end if;
      Slots (Index) := (Used => TRUE, Article => Article);
      Count := Count + 1;
   end Add;

   procedure Remove (Id : in T_ARTICLE_ID) is
      C_Index : constant NATURAL := Find (Id);
   begin
      if C_Index = 0 then
         raise X_Unknown_Article;
      end if;
      Slots (C_Index).Used := FALSE;
      Count := Count - 1;
   end Remove;

   function Quantity_Of (Id : in T_ARTICLE_ID) return T_QUANTITY is
      C_Index : constant NATURAL := Find (Id);
   begin
      if C_Index = 0 then
         raise X_Unknown_Article;
      end if;
      return Slots (C_Index).Article.Quantity;
   end Quantity_Of;

   procedure Take (Id     : in T_ARTICLE_ID;
                   Amount : in T_QUANTITY) is
      C_Index : constant NATURAL := Find (Id);
   begin
      if C_Index = 0 then
         raise X_Unknown_Article;
      elsif Slots (C_Index).Article.Quantity < Amount then
         raise X_Not_Enough;
      else
         Slots (C_Index).Article.Quantity :=
           Slots (C_Index).Article.Quantity - Amount;
      end if;
   end Take;

   procedure Put_Back (Id     : in T_ARTICLE_ID;
                       Amount : in T_QUANTITY) is
      C_Index : constant NATURAL := Find (Id);
   begin
      if C_Index = 0 then
         raise X_Unknown_Article;
      end if;
      Slots (C_Index).Article.Quantity :=
        Slots (C_Index).Article.Quantity + Amount;
   end Put_Back;

   procedure Move (Id : in T_ARTICLE_ID;
                   To : in T_ROOM) is
      C_Index : constant NATURAL := Find (Id);
   begin
      if C_Index = 0 then
         raise X_Unknown_Article;
      end if;
      case To is
         when E_MAIN =>
            Slots (C_Index).Article.Room := E_MAIN;
         when E_COLD =>
            if Slots (C_Index).Article.Quantity > 1_000 then
               raise X_Not_Enough;
            end if;
            Slots (C_Index).Article.Room := E_COLD;
         when E_OUTSIDE =>
            Slots (C_Index).Article.Room := E_OUTSIDE;
      end case;
   end Move;

   function Below_Minimum return NATURAL is
      Result : NATURAL := 0;
   begin
      for Index in Slots'range loop
         declare
            Slot : T_SLOT renames Slots (Index);
         begin
            if Slot.Used and then Slot.Article.Quantity < Slot.Article.Minimum then
               Result := Result + 1;
            end if;
         end;
      end loop;
      return Result;
   end Below_Minimum;

   function Total (Room : in T_ROOM) return T_QUANTITY is
      Sum : T_QUANTITY := 0;
   begin
      for Index in Slots'range loop
         if Slots (Index).Used and then Slots (Index).Article.Room = Room then
            Sum := Sum + Slots (Index).Article.Quantity;
         end if;
      end loop;
      return Sum;
   exception
      when Constraint_Error =>
         return T_QUANTITY'last;
   end Total;

   function Image (Quantity : in T_QUANTITY) return STRING is
   begin
      return Ada.Strings.Fixed.Trim (T_QUANTITY'image (Quantity), Ada.Strings.Left);
   end Image;

   function Room_Name (Room : in T_ROOM) return STRING is
   begin
      case Room is
         when E_MAIN =>
            return "main";
         when E_COLD =>
            return "cold";
         when E_OUTSIDE =>
            return "outside";
      end case;
   end Room_Name;

   procedure Report_Room (Room : in T_ROOM) is
      Lines : NATURAL := 0;
   begin
      Ada.Text_IO.Put_Line ("Room " & Room_Name (Room));
      for Index in Slots'range loop
         if Slots (Index).Used and then Slots (Index).Article.Room = Room then
            Ada.Text_IO.Put ("  ");
            Ada.Text_IO.Put (Slots (Index).Article.Name);
            Ada.Text_IO.Put (" ");
            Ada.Text_IO.Put_Line (Image (Slots (Index).Article.Quantity));
            Lines := Lines + 1;
         end if;
      end loop;
      if Lines = 0 then
         Ada.Text_IO.Put_Line ("  (empty)");
      else
         Ada.Text_IO.Put_Line ("  total " & Image (Total (Room)));
      end if;
   end Report_Room;

   procedure Report is
   begin
      Ada.Text_IO.Put_Line ("Articles:" & NATURAL'image (Count));
      for Room in T_ROOM loop
         Report_Room (Room);
      end loop;
      if Below_Minimum > 0 then
         Ada.Text_IO.Put_Line ("Below minimum:" & NATURAL'image (Below_Minimum));
      end if;
   end Report;

   procedure Check_Invariants is
      Seen : NATURAL := 0;
   begin
      for Index in Slots'range loop
         if Slots (Index).Used then
            Seen := Seen + 1;
            for Other in Index + 1 .. Slots'last loop
               if Slots (Other).Used
                 and then Slots (Other).Article.Id = Slots (Index).Article.Id
               then
                  raise Program_Error;
               end if;
            end loop;
         end if;
      end loop;
      if Seen /= Count then
         raise Program_Error;
      end if;
   end Check_Invariants;

   -- Moves the used slots to the front, keeping their order.
   procedure Compact is
      Target : NATURAL := 0;
   begin
      for Index in Slots'range loop
         if Slots (Index).Used then
            Target := Target + 1;
            if Target /= Index then
               Slots (Target) := Slots (Index);
               Slots (Index).Used := FALSE;
            end if;
         end if;
      end loop;
   end Compact;

   procedure Fill_Sample is
      C_Names : constant array (1 .. 4) of STRING (1 .. 20) :=
        ("bolts               ",
         "nuts                ",
         "washers             ",
         "screws              ");
   begin
      for Index in C_Names'range loop
         Add ((Id       => T_ARTICLE_ID (Index),
               Name     => C_Names (Index),
               Room     => E_MAIN,
               Quantity => T_QUANTITY (Index * 100),
               Minimum  => 50));
      end loop;
   end Fill_Sample;

   procedure Self_Test is
      Before : T_QUANTITY;
   begin
      Fill_Sample;
      Before := Quantity_Of (1);
      Take (1, 10);
      Put_Back (1, 10);
      if Quantity_Of (1) /= Before then
         raise Program_Error;
      end if;
      Move (2, E_COLD);
      Move (2, E_MAIN);
      Remove (4);
      Compact;
      Check_Invariants;
   exception
      when X_Unknown_Article | X_Not_Enough =>
         raise Program_Error;
   end Self_Test;

   function Is_Empty return BOOLEAN is
   begin
      return Count = 0;
   end Is_Empty;

   procedure Clear is
   begin
      for Index in Slots'range loop
         Slots (Index).Used := FALSE;
      end loop;
      Count := 0;
   end Clear;

   procedure Reorder (Id : in T_ARTICLE_ID) is
      C_Index : constant NATURAL := Find (Id);
      Slot  : T_SLOT;
   begin
      if C_Index > 1 then
         Slot := Slots (C_Index);
         Slots (C_Index) := Slots (C_Index - 1);
         Slots (C_Index - 1) := Slot;
      end if;
   end Reorder;

begin
   Clear;
   if not Is_Empty then
      raise Program_Error;
   end if;
   Self_Test;
   Reorder (2);
   Clear;
end Inventory;
